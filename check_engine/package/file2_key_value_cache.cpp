#include "check_engine/package/file2_key_value_cache.h"

#include "host/toolkit/paths.h"

#include <QStringBuilder>

#include <algorithm>
#include <bit>
#include <mutex>

namespace {

KeyValueTable Parse(const CFile2KeyValueCache::File& file, FamKeys keys)
{
    const QByteArrayView bytes = file.bytes ? QByteArrayView(*file.bytes) : QByteArrayView();
    return toolkit::HasExtension(file.path, u".fam") ? qmr::gim::ReadFamilyTable(bytes, keys)
                                                     : qmr::gim::ReadKeyValueTable(bytes);
}

CString ToUpper(CString key)
{
    return std::move(key).toUpper();
}

/// Of two keys that become one, the later wins. Most maps need no change: their renamed form is the map itself, and
/// `renamed` stays empty.
const KeyValueTable& RenameKeys(const KeyValueTable& map, CString (*rename)(CString), KeyValueTable& renamed)
{
    if (std::ranges::all_of(map, [&](const auto& pair) { return rename(pair.key.toString()) == pair.key; }))
        return map;
    CString text;
    for (const auto& [key, value] : map)
        text += rename(key.toString()) + u'=' + value.toString() + u'\n';
    renamed = qmr::gim::ReadKeyValueTable(text.toUtf8());
    return renamed;
}

} // namespace

CString NormaliseFamilyKey(CString key)
{
    return key.replace(u'（', u'(').replace(u'）', u')').replace(u'，', u',');
}

void CFile2KeyValueCache::NameIndex::Reserve(size_t count)
{
    // At most half full, so that a probe meets a free slot soon.
    m_slots.assign(std::bit_ceil(std::max<size_t>(2 * count, 16)), {});
    m_mask = m_slots.size() - 1;
}

size_t CFile2KeyValueCache::NameIndex::Probe(size_t hash, QStringView name) const
{
    for (size_t slot = hash & m_mask;; slot = (slot + 1) & m_mask) {
        const Slot& each = m_slots[slot];
        if (!each.file || (each.hash == hash && each.file->name == name))
            return slot;
    }
}

void CFile2KeyValueCache::NameIndex::Insert(File& file)
{
    const size_t hash = qHash(QStringView(file.name));
    if (Slot& slot = m_slots[Probe(hash, file.name)]; !slot.file)
        slot = {hash, &file};
}

CFile2KeyValueCache::File* CFile2KeyValueCache::NameIndex::Find(QStringView name) const
{
    return m_slots[Probe(qHash(name), name)].file;
}

CFile2KeyValueCache::CFile2KeyValueCache(std::stop_token stop)
    : m_package(CGimFileReader::GetPackage()), m_stop(std::move(stop))
{
    for (size_t index = 0; index < m_folders.size(); ++index) {
        Folder& folder = m_folders[index];
        folder.path = m_package->GetFolder(GimFolder(index));
        // Asked for wherever a key is absent.
        folder.files.emplace_back(GimFolder(index), CString(), folder.path + u'\\', nullptr);
    }
    for (const auto& [path, bytes] : m_package->GetEntries()) {
        const qsizetype separator = path.indexOf(u'\\');
        for (size_t index = 0; index < m_folders.size(); ++index) {
            Folder& folder = m_folders[index];
            if (separator == folder.path.size() && path.startsWith(folder.path)) {
                folder.files.emplace_back(GimFolder(index), path.sliced(separator + 1), path, &bytes);
                break;
            }
        }
    }
    for (Folder& folder : m_folders) {
        folder.entries.Reserve(folder.files.size());
        for (File& file : folder.files)
            folder.entries.Insert(file);
    }
}

CFile2KeyValueCache::File& CFile2KeyValueCache::GetFile(GimFolder folder, QStringView name)
{
    auto& [path, files, entries, absent] = m_folders[size_t(folder)];
    if (File* entry = entries.Find(name))
        return *entry;

    {
        const std::shared_lock reading(m_absentMutex);
        if (const auto file = absent.find(name); file != absent.end())
            return file->second;
    }
    // Every entry of the package was filed, deeper ones with a backslash in their names, so this has no bytes.
    const CString absentName = name.toString();
    const std::scoped_lock writing(m_absentMutex);
    return absent.try_emplace(absentName, folder, absentName, path % u'\\' % name, nullptr).first->second;
}

const KeyValueTable& CFile2KeyValueCache::MakeMap(File& file, KeyForm form)
{
    // A renamed form is made from its source, which is made first, outside the lock below.
    const KeyValueTable* source = nullptr;
    if (form == KeyForm::UpperCase || form == KeyForm::NormalisedChinese)
        source = &GetMap(file, form == KeyForm::UpperCase ? KeyForm::English : KeyForm::Chinese);

    // Tens of thousands of tables are made, mostly by one thread at a time, so an uncontended mutex for each group of
    // them costs less than a once flag, which wakes waiters through the kernel every time.
    static std::array<std::mutex, 256> s_makers;
    auto& [ready, table] = file.maps[size_t(form)];
    const auto maker = (std::bit_cast<std::uintptr_t>(&ready) >> 3) * 0x9E37'79B9'7F4A'7C15ULL >> 56;
    const std::scoped_lock making(s_makers[maker]);
    if (const KeyValueTable* made = ready.load(std::memory_order_relaxed))
        return *made;
    const KeyValueTable* made = &table;
    switch (form) {
    case KeyForm::English:
        table = Parse(file, FamKeys::English);
        break;
    case KeyForm::Chinese:
        table = Parse(file, FamKeys::Chinese);
        break;
    case KeyForm::UpperCase:
        made = &RenameKeys(*source, ToUpper, table);
        break;
    case KeyForm::NormalisedChinese:
        made = &RenameKeys(*source, NormaliseFamilyKey, table);
        break;
    }
    ready.store(made, std::memory_order_release);
    return *made;
}
