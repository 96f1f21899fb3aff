/*
 * Brings one file or folder into the entry's folder. Import first settles a name clash with the
 * user, which yields a Clash, and PathFor turns that into the destination. The copy is then made
 * at a temporary path and put in place by CopyIn, with GIM packages checked before that, and an
 * archive is unpacked beside its copy afterwards. Refusal texts gather in m_refusals along the way
 * and are shown together at the end.
 */
#include "plugin/projects/document_import.h"

#include "host/common_tools/threads/progress_agent.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/toolkit/paths.h"
#include "plugin/projects/gim_import_check.h"

#include <QTemporaryDir>

using namespace toolkit;

namespace {

Answer AskToReplace(const CString& name)
{
    return AskYesNoCancel(u"已导入\"%1\"文件资料，是否替换该资料？"_s.arg(name));
}

// Extension and leading bytes must name the same format, so a zip file renamed to ".rar" is copied
// but not unpacked. The file is opened just for the three known extensions.
bool IsArchive(const CString& path)
{
    static const QHash<CString, ArchiveFormat> formats{
        {u".7z"_s, ArchiveFormat::SevenZip}, {u".zip"_s, ArchiveFormat::Zip}, {u".rar"_s, ArchiveFormat::Rar}};
    const auto named = formats.constFind(GetFileExtendName(path).toLower());
    QFile file(path);
    return named != formats.cend() && file.open(QIODevice::ReadOnly) && DetectArchiveFormat(file.read(8)) == *named;
}

Status WithHeading(const CString& heading, const Status& status)
{
    return status ? status : Failure{heading + u'\n' + status.Reason()};
}

bool RunStep(const std::function<Status()>& step)
{
    Status status;
    // The step writes to a local variable that is read right after Run, so this relies on Run
    // returning after the step is done.
    CProgressAgent::Run(u"正在导入资料，请稍候..."_s, [&] { status = step(); });
    return ReportFailure(status, MessageIcon::Information);
}

using Copy = std::function<Status(const CString& temporaryPath)>;

/// `replace` runs `copy` and then puts the result in its place; the user is told which of the two failed.
bool CopyIn(const CString& failureHeading, const std::function<Status(const Copy&)>& replace, const Copy& copy)
{
    return RunStep([&] {
        // Set once the copy has succeeded. If the replacement fails after that, putting the result
        // in place was at fault, and the user is told that the old file is in use.
        bool isCopied = false;
        const Status replaced = replace([&](const CString& temporaryPath) {
            const Status copied = copy(temporaryPath);
            isCopied = bool(copied);
            return copied;
        });
        return WithHeading(isCopied ? u"文件资料被占用，请关闭文件后进行替换！"_s : failureHeading, replaced);
    });
}

} // namespace

void CDocumentImport::Import(const CString& source)
{
    if (QFileInfo(source).isDir())
        ImportFolder(source);
    else
        ImportFile(source);
    // The exchange empties the text, so a second Import on the same object does not repeat old
    // refusals.
    if (!m_refusals.isEmpty())
        ShowMessage(std::exchange(m_refusals, {}));
}

// A folder that belongs to a child entry, or one with GIM files in an open project, is not offered
// for replacement: the user can only keep both or give up. Other folders follow the rules for
// files.
CDocumentImport::Clash CDocumentImport::SettleFolderClash(const CString& name) const
{
    const auto keepBothIf = [](bool agreed) { return agreed ? Clash::KeepBoth : Clash::GiveUp; };
    if (HasChildWithFolder(m_entry, name))
        return keepBothIf(AskYesNo(u"导入资料文件与工程重名，是否继续导入？"_s));
    if (IsProjectEntry(m_entry) && IsListEntryOpen(m_entry) &&
        !ReadDirectory(m_target + name, Depth::Recursive, u"*.gim"_s).isEmpty())
        return keepBothIf(AskYesNo(u"已导入%1资料，且存在gim文件打开，是否继续导入？"_s.arg(name)));
    return SettleFileClash(name);
}

CDocumentImport::Clash CDocumentImport::SettleFileClash(const CString& name) const
{
    if (!QFileInfo::exists(m_target + name))
        return Clash::Replace;
    // No means keep both, Cancel means give up. After a Yes, a package in an open project is still
    // not overwritten; a second question offers a copy under another name.
    if (const Answer answer = AskToReplace(name); answer != Answer::Yes)
        return answer == Answer::No ? Clash::KeepBoth : Clash::GiveUp;
    if (IsProjectEntry(m_entry) && IsListEntryOpen(m_entry) && HasExtension(name, u".gim"))
        return AskYesNo(u"\"%1\"文件资料已打开，是否继续导入?"_s.arg(name)) ? Clash::KeepBoth : Clash::GiveUp;
    return Clash::Replace;
}

std::optional<CString> CDocumentImport::PathFor(Clash clash, const CString& base, const CString& extension) const
{
    if (clash == Clash::GiveUp)
        return std::nullopt;
    CString path = m_target + base + extension;
    // With "a.gim" and "a-1.gim" on disk, KeepBoth gives "a-2.gim". Replace leaves the loop at
    // once and returns "a.gim" although it exists.
    for (int number = 1; clash == Clash::KeepBoth && QFileInfo::exists(path); ++number)
        path = m_target + base + u'-' + CString::number(number) + extension;
    return path;
}

void CDocumentImport::ImportFolder(const CString& source)
{
    const CString name = GetFileLogicName(source);
    // Copying a folder into its own inside would make the copy part of its source.
    if (IsSameOrInside(m_target, source))
        return ShowMessage(u"导入文件夹失败！\n不能导入包含目标文件夹的文件夹。"_s);
    const std::optional<CString> path = PathFor(SettleFolderClash(name), name, {});
    if (!path || QFileInfo(*path) == QFileInfo(source))
        return;

    // The check runs on the temporary copy, while the folder to be replaced is still in place,
    // because CheckImportedGims may have to fetch earlier packages from it.
    const auto copyAndCheck = [&](const CString& copy) {
        const Status copied = CopyDirectory(source, copy);
        return copied ? CheckImportedGims(copy, *path) : copied;
    };
    CopyIn(u"导入文件夹失败！"_s, std::bind_front(ReplaceFolderWith, *path), copyAndCheck);
}

void CDocumentImport::ImportFile(const CString& source)
{
    if (Refuses(source))
        return;
    const auto path =
        PathFor(SettleFileClash(GetFileLogicName(source)), GetFileBaseName(source), GetFileExtendName(source));
    if (!path)
        return;
    const CString name = GetFileLogicName(*path);
    const auto replace = [&](const Copy& copy) { return ReplaceFileWith(*path, copy); };
    const auto copy = [&](const CString& temporaryPath) { return CopyFile(source, temporaryPath); };
    // A file that already lies at its destination is not copied onto itself, but an archive there
    // is still unpacked.
    const bool isInPlace =
        QFileInfo(*path) == QFileInfo(source) || CopyIn(u"导入\"%1\"文件资料失败！"_s.arg(name), replace, copy);
    if (isInPlace && IsArchive(*path))
        RunStep([&] { return WithHeading(u"\"%1\"已导入，但未能解压。"_s.arg(name), UnpackArchive(*path)); });
}

// A refused package leaves the copy, and the package that it would have replaced stays.
Status CDocumentImport::CheckImportedGims(const CString& copy, const CString& replaced)
{
    for (const CString& package : ReadDirectory(copy, Depth::Recursive, u"*.gim"_s)) {
        if (!Refuses(package))
            continue;
        QFile::remove(package);
        // The same place in the old folder: "sub/a.gim" in the copy maps to "sub/a.gim" under the
        // replaced one. Under a new name nothing exists there, and the refused package is simply
        // left out.
        const CString earlier = WithSeparator(replaced) + QDir(copy).relativeFilePath(package);
        if (QFileInfo(earlier).isFile())
            if (Status kept = CopyFile(earlier, package); !kept)
                return kept;
    }
    return {};
}

Status CDocumentImport::UnpackArchive(const CString& archive)
{
    Result<std::vector<ArchiveEntry>> entries = ReadArchiveFile(archive);
    if (!entries)
        return entries.Error();
    // Refused packages go before the clashes are counted, so the question below does not count
    // files that will not be written.
    std::erase_if(*entries, [this](const ArchiveEntry& entry) { return Refuses(entry); });

    const auto isTaken = [this](const ArchiveEntry& entry) {
        return !entry.isFolder && QFileInfo::exists(m_target + entry.name);
    };
    // A No drops just the clashing files; the rest of the archive is still unpacked. Folders do
    // not count as clashes.
    if (const auto taken = std::ranges::count_if(*entries, isTaken);
        taken > 0 && !AskYesNo(u"压缩包中有%1个文件与已有资料重名，是否替换？"_s.arg(taken)))
        std::erase_if(*entries, isTaken);
    return UnpackEntries(*entries, m_target);
}

bool CDocumentImport::Refuses(const CXmlElement& owner, const CString& path)
{
    const CString refusal = CheckGimPackage(owner, path);
    m_refusals += refusal;
    return !refusal.isEmpty();
}

// The entry's data is in memory but the check reads a file, so it is written to a temporary folder
// that vanishes on return. If that write fails, the user is told at once and the entry counts as
// refused.
bool CDocumentImport::Refuses(const ArchiveEntry& entry)
{
    const std::optional<CString> destination = JoinInside(m_target, entry.name);
    if (entry.isFolder || !destination || !HasExtension(entry.name, u".gim"))
        return false;
    const QTemporaryDir folder;
    const CString path = folder.filePath(GetFileLogicName(entry.name));
    return !ReportFailure(ReplaceFile(path, entry.data), MessageIcon::Information) ||
           Refuses(OwnerOf(*destination), path);
}

// An archive that is unpacked into a solution can put a package straight into the folder of one of its projects.
const CXmlElement& CDocumentImport::OwnerOf(const CString& path) const
{
    for (const CXmlElement* project : m_entry.GetChildren())
        if (const CString folder = GetProjectFolder(*project); !folder.isEmpty() && IsSameOrInside(path, folder))
            return *project;
    // What lies in no project's folder belongs to the entry itself. If that is a solution,
    // CheckGimPackage accepts the package.
    return m_entry;
}
