// A parsed package: its nodes, their families and the values that were set since. It must outlive every element tree
// that is built from it.
#pragma once

#include "host/gim/gim_keys.h"
#include "host/gim/parser/gim_node.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace qmr::gim {

class IProject
{
public:
    IProject(CString path, CGimPackage::Ptr package) : m_path(std::move(path)), m_package(std::move(package)) {}
    Q_DISABLE_COPY_MOVE(IProject)

    /// The file that it was parsed from, and that file's base name.
    const CString& GetPath() const { return m_path; }
    CString GetName() const;
    const CGimPackage::Ptr& GetPackage() const { return m_package; }
    GimRootType GetRootType() const { return m_rootType; }

    /// "project.cbm". Its one child is the station, the line project, or the single device or tower.
    IGIMNode* GetTopNode() const { return m_top; }
    const std::deque<IGIMNode>& GetNodes() const { return m_nodes; }

    /// The bytes of a .gim file with the family values that were set.
    toolkit::Result<QByteArray> ToBytes() const;

private:
    friend class IGIMNode;
    friend class CPackageParser;
    friend class CDeviceParser;
    friend class CIfcStructureParser;

    IGIMNode* AddNode(NodeKind kind, const CGimPackage::Entry* entry);
    FamNode* GetFileFamily(const CGimPackage::Entry& entry);
    FamNode* GetOwnFamily(const IGIMNode& node, const CString& name);
    void WriteThrough(const CGimPackage::Entry& entry, const FamDatum& datum);

    CString m_path;
    CGimPackage::Ptr m_package;
    GimRootType m_rootType = GimRootType::None;
    std::deque<IGIMNode> m_nodes;
    IGIMNode* m_top = nullptr;

    // Families are read when they are first asked for, on any thread. A tree asks once for each of its elements, so
    // finding a family that was read must not grow with the package.
    mutable std::mutex m_mutex;
    std::unordered_map<const CGimPackage::Entry*, FamNode> m_fileFamilies;
    std::map<std::pair<const IGIMNode*, CString>, FamNode> m_ownFamilies;
    CGimPackage::Entries m_editedEntries;
};

} // namespace qmr::gim

using qmr::gim::IProject;
