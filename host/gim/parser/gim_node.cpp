/*
 * Answers queries on a node from its own keys and children, and passes requests for families on to
 * the project that caches them.
 */
#include "host/gim/parser/gim_node.h"

#include "host/gim/parser/entry_keys.h"
#include "host/gim/parser/gim_project.h"
#include "host/toolkit/paths.h"

namespace qmr::gim {

CString IGIMNode::GetFileName() const
{
    return m_entry ? toolkit::GetFileBaseName(m_entry->first) : CString();
}

IGIMNode* IGIMNode::GetDevice() const
{
    const auto device = std::ranges::find(m_children, NodeKind::Device, &IGIMNode::GetKind);
    return device == m_children.end() ? nullptr : *device;
}

CString IGIMNode::GetProperty(QStringView key) const
{
    // Model files are large and seldom asked, so their keys are not kept.
    return m_kind == NodeKind::Model ? ValueOf(ReadKeyValues(m_entry->second), key) : ValueOf(m_properties, key);
}

FamNode* IGIMNode::GetFamily(const CString& name) const
{
    // Relies on the IFC levels standing together in NodeKind, from IfcProject to IfcProduct.
    const bool isIfcLevel = m_kind >= NodeKind::IfcProject && m_kind <= NodeKind::IfcProduct;
    if (name == gim_family::kContent || name == gim_family::kBasic || (name == gim_family::kIfc && isIfcLevel))
        return m_project.GetOwnFamily(*this, name);

    const bool isDevice = m_kind == NodeKind::Device;
    // A device names its base family under a separate key; when that is empty, the key equal to
    // the family's name is tried.
    CString file = isDevice && name == gim_family::kBase ? GetProperty(gim_key::kBaseFamilyPointer) : CString();
    if (file.isEmpty())
        file = GetProperty(name);
    if (!toolkit::HasExtension(file, u".fam"))
        return nullptr;
    const auto* entry = m_project.GetPackage()->Resolve(isDevice ? GimFolder::Dev : GimFolder::Cbm, file);
    return entry ? m_project.GetFileFamily(*entry) : nullptr;
}

void IGIMNode::AddChild(IGIMNode* child)
{
    // A node that several parents name is listed under each of them but keeps the first as its
    // parent, so climbing with GetParent follows a single path.
    m_children.push_back(child);
    if (!child->m_parent)
        child->m_parent = this;
}

} // namespace qmr::gim
