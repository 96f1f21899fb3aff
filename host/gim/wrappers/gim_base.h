// A light view of one element of a GIM model. It never owns the element, and an empty view answers empty values.
#pragma once

#include "host/data_model/fam_node.h"
#include "host/gim/gim_keys.h"

#include <vector>

class CGimBase
{
public:
    CGimBase() = default;
    /// A view of a display node is a view of the element that it stands for.
    explicit CGimBase(KNode* node);

    KNode* get() const { return m_node; }
    bool IsNull() const { return !m_node; }
    explicit operator bool() const { return m_node; }
    bool operator==(const CGimBase&) const = default;

    /// 0 for an empty view.
    int GetTag() const { return m_node ? m_node->GetTag() : 0; }
    qmr::gim::IGIMNode* GetGIMNode() const { return m_node ? m_node->GetGIMNode() : nullptr; }
    /// The element's own datum, or else that key of its entry.
    CString GetData(const CString& key) const;
    CString GetBLHA() const { return GetData(gim_key::kBlha); }

    /// The name of its entry, without extension.
    CString GetGimFileName() const;
    void SetGimFileName(const CString& name) const { SetValue(gim_key::kFileName, name); }

    /// One of gim_family; null when the element has no such family.
    FamNode* GetFamNode(const CString& family = gim_family::kBase) const;
    FamNode* GetIFCFamNode() const { return GetFamNode(gim_family::kIfc); }
    /// By Chinese name or English key; empty when the family or the attribute is missing.
    CString GetFamValue(const CString& key, const CString& family = gim_family::kBase) const;

    /// The root (gim_tag::kRoot) of the model that holds the element.
    KNode* GetRoot() const;
    /// The direct parents: two for a tower at which two strain sections meet.
    std::vector<CGimBase> GetParentList() const;
    int GetParentNum() const { return int(GetParentList().size()); }
    CGimBase GetParentByIndex(int index) const;

    /// Appends a child and links it under the name.
    KNode* AddLinkNumNode(int tag, const CString& link) const;

protected:
    const CAny& GetValue(const CString& key) const;
    void SetValue(const CString& key, CAny value) const;

    int GetLinkNodeNum(const CString& link) const { return int(GetLinkNodes(link).size()); }
    KNode* GetLinkNode(const CString& link, int index = 0) const;
    std::span<KNode* const> GetLinkNodes(const CString& link) const;

    template <class View>
    std::vector<View> GetLinked(const CString& link) const
    {
        const auto nodes = GetLinkNodes(link);
        return std::vector<View>(nodes.begin(), nodes.end());
    }

private:
    KNode* m_node = nullptr;
};

/// The base of the typed views, which can be made from a node or from any other view.
class CGimView : public CGimBase
{
public:
    CGimView() = default;
    explicit CGimView(KNode* node) : CGimBase(node) {}
    explicit CGimView(const CGimBase& other) : CGimBase(other) {}
};
