/*
 * Holds the nodes of a package and builds their families on first request. A value set in a file's
 * family passes through WriteThrough into m_editedEntries, and ToBytes packs the package with
 * those edits. The mutex guards the two family caches and the edits, but not the nodes.
 */
#include "host/gim/parser/gim_project.h"

#include "host/toolkit/paths.h"

namespace qmr::gim {

CString IProject::GetName() const
{
    return toolkit::GetFileBaseName(m_path);
}

toolkit::Result<QByteArray> IProject::ToBytes() const
{
    std::unique_lock lock(m_mutex);
    // The copy lets the packing run without the lock, so other threads can still ask for families
    // meanwhile.
    const CGimPackage::Entries edited = m_editedEntries;
    lock.unlock();
    return m_package->ToBytes(edited);
}

IGIMNode* IProject::AddNode(NodeKind kind, const CGimPackage::Entry* entry)
{
    // A deque keeps its elements in place as it grows at the end, which the pointers between nodes
    // depend on.
    return &m_nodes.emplace_back(*this, kind, entry);
}

FamNode* IProject::GetFileFamily(const CGimPackage::Entry& entry)
{
    const std::scoped_lock lock(m_mutex);
    auto family = m_fileFamilies.find(&entry);
    if (family == m_fileFamilies.end()) {
        // The writer locks m_mutex, which is not recursive, so it must not run while this method
        // still holds it.
        const auto writer = [this, &entry](const FamDatum& datum) { WriteThrough(entry, datum); };
        const CString file = toolkit::GetFileLogicName(entry.first);
        family = m_fileFamilies.try_emplace(&entry, file, ReadFamily(entry.second), writer).first;
    }
    return &family->second;
}

FamNode* IProject::GetOwnFamily(const IGIMNode& node, const CString& name)
{
    const std::scoped_lock lock(m_mutex);
    auto family = m_ownFamilies.find({&node, name});
    if (family == m_ownFamilies.end()) {
        QList<FamDatum> data;
        if (name == gim_family::kBasic)
            data.append({gim_key::kName, gim_key::kName, node.GetName()});
        for (const auto& [key, value] : node.GetProperties())
            data.append({key, key, value});
        const CString file = node.GetEntry() ? toolkit::GetFileLogicName(node.GetEntry()->first) : CString();
        family = m_ownFamilies.try_emplace({&node, name}, file, std::move(data)).first;
    }
    return &family->second;
}

void IProject::WriteThrough(const CGimPackage::Entry& entry, const FamDatum& datum)
{
    const std::scoped_lock lock(m_mutex);
    // The insert copies the package's bytes on the first edit only; later edits build on the
    // earlier ones.
    QByteArray& bytes = m_editedEntries.insert(entry).first->second;
    bytes = WithFamilyValue(bytes, datum);
}

} // namespace qmr::gim
