// A tree node with an integer tag, named values and ordered children. GIM elements, check results, score tables and
// library catalogues are all such trees.
#pragma once

#include "host/data_model/any.h"
#include "host/toolkit/files.h"

#include <memory>
#include <ranges>
#include <span>
#include <vector>

namespace toolkit {
class CXmlElement;
}
namespace qmr::gim {
class IGIMNode;
}

namespace PlatformKernel {

class KNode
{
public:
    static constexpr int kAppend = -1; ///< insert positions
    static constexpr int kFront = -2;
    static constexpr int kAnyTag = -1;

    struct Datum
    {
        CString key;
        CAny value;
    };

    explicit KNode(int tag = 0);
    virtual ~KNode();
    Q_DISABLE_COPY_MOVE(KNode)

    int GetTag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    /// An absent key reads as the empty value.
    const CAny& GetData(const CString& key) const;
    CString GetText(const CString& key) const { return GetData(key).ToString(); }
    bool HasData(const CString& key) const;
    void SetData(const CString& key, CAny value);
    void RemoveData(const CString& key);
    /// In the order in which the keys were first set.
    const std::vector<Datum>& GetDataList() const { return m_data; }

    KNode* GetParent() const { return m_parent; }
    /// The position among its parent's children; -1 without a parent.
    int GetIndex() const;

    int GetNodeCount() const { return int(m_children.size()); }
    /// Null when there is no such child.
    KNode* GetNode(int index) const;
    /// The children, as a range of `KNode*`.
    auto GetNodeList() const
    {
        return m_children | std::views::transform([](const auto& child) { return child.get(); });
    }
    /// The first child with the tag. With `create`, a missing one is appended.
    KNode* FindSubNode(int tag, bool create);
    KNode* FindSubNode(int tag) const;
    /// Every descendant with the tag, in pre-order.
    std::vector<KNode*> GetAllNode(int tag = kAnyTag) const;

    template <std::derived_from<KNode> Node>
    Node* InsertNode(std::unique_ptr<Node> child, int position = kAppend)
    {
        return static_cast<Node*>(Adopt(std::move(child), position));
    }
    KNode* InsertNode(int position, int tag);
    /// Hands the node over (null without a parent); dropping the result deletes it.
    std::unique_ptr<KNode> RemoveFromParent();
    /// Hands the children over; dropping the result deletes them.
    std::vector<std::unique_ptr<KNode>> RemoveAllNode();

    /// Takes the other node's tag and data in place of its own and, if asked, plain copies of its children in place
    /// of its own. Links are not copied.
    void CopyFrom(const KNode& other, bool withChildren);
    std::unique_ptr<KNode> Clone(bool withChildren = true) const;

    /// A link names a node without owning it, so one node can be reached from several parents. It ends when either
    /// node is deleted.
    void AddLink(const CString& key, KNode* target);
    std::span<KNode* const> GetLinks(const CString& key) const;
    /// The nodes that link this one, each once, in the order of linking.
    std::span<KNode* const> GetLinkParents() const;

    /// The node of a parsed package that this one was built from; not owned.
    qmr::gim::IGIMNode* GetGIMNode() const { return m_gimNode; }
    void SetGIMNode(qmr::gim::IGIMNode* node) { m_gimNode = node; }

    /// Tags, typed data and children, as an .xmdx file. A damaged file fails and leaves the node as it was.
    toolkit::Status SaveToLargeXmdx(const CString& path, toolkit::OldFile oldFile = toolkit::OldFile::Trash) const;
    toolkit::Status LoadFromLargeXmdx(const CString& path);

    /// The same as XML that can be written by hand; `type` is left out for text:
    ///     <Node tag="1"> <Data key="分值" type="double" value="2.5"/> <Node>…</Node> </Node>
    void SaveToXmlElm(toolkit::CXmlElement& element) const;
    void LoadFromXmlElm(const toolkit::CXmlElement& element);

private:
    struct Links;

    KNode* Adopt(std::unique_ptr<KNode> child, int position);
    Links& OwnLinks();
    void Unlink();

    int m_tag;
    KNode* m_parent = nullptr;
    std::vector<Datum> m_data;
    std::vector<std::unique_ptr<KNode>> m_children;
    std::unique_ptr<Links> m_links;
    qmr::gim::IGIMNode* m_gimNode = nullptr;
};

} // namespace PlatformKernel

using PlatformKernel::KNode;
