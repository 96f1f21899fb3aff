// A library folder as a tree of entries: its sub-folders first, then its packages in the order of their names.
#pragma once

#include "host/data_model/k_node.h"

namespace lib_key {
inline const CString kName = u"名称"_s;
inline const CString kPath = u"路径"_s;
inline const CString kIsFolder = u"是否为文件夹"_s;
inline const CString kIsRoot = u"是否为根节点"_s;
inline const CString kType = u"类型"_s;
} // namespace lib_key

inline const CString kPackageExtension = u".gim"_s;

inline CString EntryPath(const KNode& entry)
{
    return entry.GetText(lib_key::kPath);
}

inline bool IsFolderEntry(const KNode& entry)
{
    return entry.GetData(lib_key::kIsFolder).ToBool();
}

inline bool IsRootEntry(const KNode& entry)
{
    return entry.GetData(lib_key::kIsRoot).ToBool();
}

std::unique_ptr<KNode> MakePackageEntry(const CString& path);

/// With all that lies below it, except hidden packages and links to folders, which could lead in a circle.
std::unique_ptr<KNode> MakeFolderEntry(const CString& path);

/// Runs of digits go by value, letters without regard to case, and Chinese characters last and by pinyin.
void SortByLibName(QStringList& paths);
