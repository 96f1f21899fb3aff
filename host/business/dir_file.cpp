/*
 * Turns a folder on disk into a tree of elements by recursion, marking each as file or folder in
 * an attribute that IsDirElement reads back. It also picks the picture for a name.
 */
#include "host/business/dir_file.h"

#include "host/toolkit/paths.h"

#include <QDir>

namespace CBusinessCommonTools {
namespace {

const CString kType = u"Type"_s;
const CString kDir = u"Dir"_s;

void AddEntry(const QFileInfo& entry, toolkit::CXmlElement& parent, const std::function<bool(const QFileInfo&)>& skips)
{
    toolkit::CXmlElement* element = parent.AddChild(entry.fileName());
    element->SetAttribute(kType, entry.isDir() ? kDir : u"File"_s);
    // A linked folder keeps its element but gets no children, which keeps a link to a parent
    // folder from recursing without end. The starting folder is followed even as a link, provided
    // that `root` has no parent.
    if (!entry.isDir() || (entry.isSymLink() && parent.GetParent()))
        return;
    const QDir folder(entry.filePath());
    for (const QFileInfo& child : folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::DirsFirst))
        if (!skips(child))
            AddEntry(child, *element, skips);
}

} // namespace

void CollectDirFile(const CString& folder, toolkit::CXmlElement& root, const QStringList& skippedFolders,
                    const QStringList& skippedExtensions)
{
    const auto skips = [&](const QFileInfo& entry) {
        // Folders are compared by exact name, extensions without regard to case. The starting
        // folder itself is not tested.
        return entry.isDir()
                   ? skippedFolders.contains(entry.fileName())
                   : skippedExtensions.contains(toolkit::GetFileExtendName(entry.fileName()), Qt::CaseInsensitive);
    };
    // Without cleanPath, "a/b/" would have an empty file name; cleaned to "a/b" it gives "b".
    if (const QFileInfo info(QDir::cleanPath(folder)); info.isDir())
        AddEntry(info, root, skips);
}

bool IsDirElement(const toolkit::CXmlElement& element)
{
    return element.GetAttribute(kType) == kDir;
}

int GetDocumentImage(const CString& name, bool isFolder)
{
    constexpr int kFolderImage = 96;
    constexpr int kPlainFileImage = 24;
    static const QHash<CString, int> images{{".doc", 93},  {".docx", 93}, {".xls", 94},
                                            {".xlsx", 94}, {".jpg", 97},  {".pdf", 49}};
    return isFolder ? kFolderImage : images.value(toolkit::GetFileExtendName(name).toLower(), kPlainFileImage);
}

} // namespace CBusinessCommonTools
