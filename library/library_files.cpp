/*
 * Renames, adds, empties and replaces library folders and files, and brings the tree of entries
 * into line. The two Can functions hold the rule on what a folder may contain, but the others do
 * not consult them, so the caller has to. ReplaceLibraryFolder knows no entry, so after it the
 * tree has to be built again.
 */
#include "library/library_files.h"

#include "host/toolkit/archive.h"
#include "host/toolkit/paths.h"

#include <QDir>

using toolkit::Failure;
using toolkit::Status;

namespace {

const CString kNewFolder = u"新增文件夹"_s;

bool TakesAnything(const KNode& entry)
{
    return IsRootEntry(entry) || entry.GetNodeCount() == 0;
}

// Libraries are exchanged with Windows, and a leading dot would hide a package.
bool IsValidName(const CString& name)
{
    const auto isReserved = [](QChar character) { return QStringView(u"*?\"<>|").contains(character); };
    return toolkit::IsPlainName(name) && !name.startsWith(u'.') && std::ranges::none_of(name, isReserved);
}

void MoveEntry(KNode& entry, const CString& path)
{
    // Entries hold full paths, so a renamed folder needs its whole subtree rewritten. After a move
    // to "lib/B" its child "x.gim" gets "lib/B/x.gim".
    entry.SetData(lib_key::kPath, path);
    for (KNode* child : entry.GetNodeList())
        MoveEntry(*child, toolkit::WithSeparator(path) + child->GetText(lib_key::kName));
}

} // namespace

bool CanAddFolder(const KNode& entry)
{
    // The first child decides: sub-folders are read in before packages, so a folder that has both
    // on disk counts as one of folders.
    return TakesAnything(entry) || IsFolderEntry(*entry.GetNode(0));
}

bool CanImportGim(const KNode& entry)
{
    return TakesAnything(entry) || !IsFolderEntry(*entry.GetNode(0));
}

Status RenameEntry(KNode& entry, const CString& text)
{
    const CString oldName = entry.GetText(lib_key::kName);
    CString name = text.trimmed();
    if (name.isEmpty() || name == oldName)
        return {};
    if (!IsFolderEntry(entry) && !name.endsWith(kPackageExtension))
        name += kPackageExtension;
    // Typing "A" for "A.gim" ends here; the check for an existing file below would otherwise find
    // the entry's own.
    if (name == oldName)
        return {};
    if (!IsValidName(name))
        return Failure{u"名称不能以“.”开头，也不能包含 \\ / : * ? \" < > | 等字符！"_s};

    const CString path = toolkit::GetFileDirectory(EntryPath(entry)) + name;
    if (QFileInfo::exists(path))
        return Failure{u"“%1”已存在！"_s.arg(name)};
    if (!QDir().rename(EntryPath(entry), path))
        return Failure{u"无法重命名“%1”！"_s.arg(oldName)};
    entry.SetData(lib_key::kName, name);
    MoveEntry(entry, path);
    return {};
}

toolkit::Result<KNode*> AddFolderEntry(KNode& parent)
{
    const CString base = toolkit::WithSeparator(EntryPath(parent)) + kNewFolder;
    CString path = base;
    for (int number = 1; QFileInfo::exists(path); ++number)
        path = base + u"(%1)"_s.arg(number);
    if (const Status created = toolkit::CreateDirectory(path); !created)
        return created.Error();
    return parent.InsertNode(MakeFolderEntry(path));
}

Status ClearFolderEntry(KNode& folder)
{
    // The callback adds nothing, so the fresh folder stays empty.
    const Status cleared = toolkit::ReplaceFolderWith(EntryPath(folder), [](const CString&) { return Status(); });
    if (cleared)
        folder.RemoveAllNode();
    return cleared;
}

Status ReplaceLibraryFolder(const CString& folder, const CString& archive)
{
    return toolkit::ReplaceFolderWith(folder,
                                      [&](const CString& fresh) { return toolkit::UnpackArchiveFile(archive, fresh); });
}
