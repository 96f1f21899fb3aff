#include "check_engine/package/file2_key_value_cache.h"

#include "host/toolkit/paths.h"

#include <QStringBuilder>

#include <algorithm>

namespace {

using SharedTable = std::shared_ptr<const KeyValueTable>;

SharedTable Parse(const CString& path, FamKeys keys)
{
    return std::make_shared<const KeyValueTable>(
        toolkit::HasExtension(path, u".fam") ? CGimFileReader::ReadFam(path, keys) : CGimFileReader::File2Map(path));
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
    : m_folders{Folder{CGimFileReader::GetCBMDir()}, Folder{CGimFileReader::GetDEVDir()},
                Folder{CGimFileReader::GetPHMDir()}, Folder{CGimFileReader::GetMODDir()}},
      m_stop(std::move(stop))
{
    m_folders[size_t(GimFolder::Cbm)].files.reserve(CGimFileReader::GetDepData().size());
}

CFile2KeyValueCache::File& CFile2KeyValueCache::GetFile(GimFolder folder, const CString& name)
{
    auto& [path, files] = m_folders[size_t(folder)];
    const auto [file, isNew] = files.try_emplace(name);
    if (isNew)
        file->second = {folder, name, path % u'\\' % name};
    return file->second;
}

const SharedTable& CFile2KeyValueCache::SharedMap(File& file, KeyForm form)
{
    SharedTable& map = file.maps[size_t(form)];
    if (map)
        return map;
    switch (form) {
    case KeyForm::English:
        return map = Parse(file.path, FamKeys::English);
    case KeyForm::Chinese:
        return map = Parse(file.path, FamKeys::Chinese);
    case KeyForm::UpperCase:
        return map =
                   RenameKeys(SharedMap(file, KeyForm::English), [](CString key) { return std::move(key).toUpper(); });
    case KeyForm::NormalisedChinese:
        return map = RenameKeys(SharedMap(file, KeyForm::Chinese), NormaliseFamilyKey);
    }
    return map;
}
