#include "check_engine/package/file2_key_value_cache.h"

#include "host/toolkit/paths.h"

#include <QStringBuilder>

#include <algorithm>

namespace {

using SharedTable = std::shared_ptr<const KeyValueTable>;

SharedTable Parse(const CFile2KeyValueCache::File& file, FamKeys keys)
{
    const QByteArrayView bytes = file.bytes ? QByteArrayView(*file.bytes) : QByteArrayView();
    return std::make_shared<const KeyValueTable>(toolkit::HasExtension(file.path, u".fam")
                                                     ? qmr::gim::ReadFamilyTable(bytes, keys)
                                                     : qmr::gim::ReadKeyValueTable(bytes));
}

/// Of two keys that become one, the later wins. Most maps need no change and are shared.
SharedTable RenameKeys(const SharedTable& map, CString (*rename)(CString))
{
    if (std::ranges::all_of(*map, [&](const auto& pair) { return rename(pair.key.toString()) == pair.key; }))
        return map;
    CString text;
    for (const auto& [key, value] : *map)
        text += rename(key.toString()) + u'=' + value.toString() + u'\n';
    return std::make_shared<const KeyValueTable>(qmr::gim::ReadKeyValueTable(text.toUtf8()));
}

} // namespace

CString NormaliseFamilyKey(CString key)
{
    return key.replace(u'（', u'(').replace(u'）', u')').replace(u'，', u',');
}

CFile2KeyValueCache::CFile2KeyValueCache(std::stop_token stop)
    : m_package(CGimFileReader::GetPackage()), m_stop(std::move(stop))
{
    for (size_t index = 0; index < m_folders.size(); ++index) {
        Folder& folder = m_folders[index];
        folder.path = m_package->GetFolder(GimFolder(index));
        // Asked for wherever a key is absent.
        folder.entries.try_emplace(CString(), GimFolder(index), CString(), folder.path + u'\\', nullptr);
    }
    m_folders[size_t(GimFolder::Cbm)].entries.reserve(m_package->GetEntries().size());
    for (const auto& [path, bytes] : m_package->GetEntries()) {
        const qsizetype separator = path.indexOf(u'\\');
        for (size_t index = 0; index < m_folders.size(); ++index) {
            Folder& folder = m_folders[index];
            if (separator == folder.path.size() && path.startsWith(folder.path)) {
                const CString name = path.sliced(separator + 1);
                folder.entries.try_emplace(name, GimFolder(index), name, path, &bytes);
                break;
            }
        }
    }
}

CFile2KeyValueCache::File& CFile2KeyValueCache::GetFile(GimFolder folder, const CString& name)
{
    auto& [path, entries, absent] = m_folders[size_t(folder)];
    if (const auto entry = entries.find(name); entry != entries.end())
        return entry->second;

    {
        const std::shared_lock reading(m_absentMutex);
        if (const auto file = absent.find(name); file != absent.end())
            return file->second;
    }
    // Every entry of the package was filed, deeper ones with a backslash in their names, so this has no bytes.
    const std::scoped_lock writing(m_absentMutex);
    return absent.try_emplace(name, folder, name, path % u'\\' % name, nullptr).first->second;
}

const SharedTable& CFile2KeyValueCache::SharedMap(File& file, KeyForm form)
{
    auto& [made, map] = file.maps[size_t(form)];
    std::call_once(made, [&] {
        switch (form) {
        case KeyForm::English:
            map = Parse(file, FamKeys::English);
            break;
        case KeyForm::Chinese:
            map = Parse(file, FamKeys::Chinese);
            break;
        case KeyForm::UpperCase:
            map = RenameKeys(SharedMap(file, KeyForm::English), [](CString key) { return std::move(key).toUpper(); });
            break;
        case KeyForm::NormalisedChinese:
            map = RenameKeys(SharedMap(file, KeyForm::Chinese), NormaliseFamilyKey);
            break;
        }
    });
    return map;
}
