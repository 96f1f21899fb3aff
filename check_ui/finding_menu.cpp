/*
 * Runs the context menu for the selected finding and carries out the chosen action. File locations
 * are looked up in the package, extracted to a temporary folder and opened in the text viewer. A
 * location without file names can lead to the folder of extracted geometry instead, and a standard
 * document is opened from the check configuration folder. Failures end in a message box.
 */
#include "check_ui/finding_menu.h"

#include "check_engine/check_rule_files.h"
#include "check_engine/data_check_manage.h"
#include "check_engine/decompreses_mod_file_thread.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/windows/text_viewer.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/gim/package/gim_package.h"
#include "host/toolkit/paths.h"
#include "shared/solution_getters.h"

#include <QDir>
#include <QMenu>

using qmr::gim::CGimPackage;
using qmr::gim::GimFolder;

namespace {

const CString kExtractingText = u"正在解压文件，请稍候..."_s;

void TellFileIsMissing()
{
    ShowMessage(u"文件路径不存在，缺失对应的文件！"_s);
}

// A location with a path is looked up as it stands. A bare name is tried in the Cbm folder and
// then in Dev, so an entry in Cbm wins when both hold that name. Null means not found.
const QByteArray* FindEntry(const CGimPackage& package, const CString& location)
{
    if (!toolkit::IsPlainName(location))
        return package.FindFileData(location);
    for (const GimFolder folder : {GimFolder::Cbm, GimFolder::Dev}) {
        if (const CGimPackage::Entry* entry = package.Resolve(folder, location))
            return &entry->second;
    }
    return nullptr;
}

/// Into a new temporary folder; the answer is the file's path.
std::optional<CString> ExtractEntry(const CGimPackage& package, const CString& location)
{
    // A fresh GUID folder for each entry keeps files of the same name from overwriting one
    // another. JoinInside can refuse a location, and then nothing is written.
    const auto path = toolkit::JoinInside(toolkit::WithSeparator(QDir::tempPath()) + toolkit::NewGuid(), location);
    const QByteArray* bytes = FindEntry(package, location);
    return path && bytes && toolkit::ReplaceFile(*path, *bytes) ? path : std::nullopt;
}

// Whatever its extension, an entry is shown as text and never handed to another program. A package that cannot be read
// says why, rather than that the file is missing: one that is locked or cut short may well hold it.
void OpenEntries(const IGim& item, const QStringList& locations)
{
    std::vector<std::optional<CString>> files;
    toolkit::Status opened;
    CProgressAgent::Run(kExtractingText, [&] {
        const auto package = CGimPackage::Open(item.GetPath());
        if (!package)
            opened = package.Error();
        // When the package did not open, each location still gets an empty result, but only the
        // reason for the failure is shown.
        for (const CString& location : locations)
            files.push_back(package ? ExtractEntry(**package, location) : std::nullopt);
    });
    // The counting has a side effect: it opens each extracted file. any_of would stop at the first
    // failure and leave the later files unopened, whereas this opens all it can and then reports
    // once.
    if (!opened)
        ShowMessage(opened.Reason());
    else if (std::ranges::count_if(files, [](const auto& file) { return !file || !CTextViewer::Open(*file); }) > 0)
        TellFileIsMissing();
}

// False covers both a refusal by the user and a failed extraction. Only the failure shows a
// message.
bool ExtractGeometry(const IGim& item)
{
    if (!AskYesNo(u"gim文件解压可能耗时几分钟，是否继续查看？"_s, kPromptCaption, MessageIcon::Information))
        return false;
    ModalProgressInfo progress{.message = kExtractingText, .value = 90};
    CDecompresesModFileThread thread(item, progress);
    CProgressAgent::RunThread(thread, progress);
    if (!thread.GetStatus())
        ShowMessage(thread.GetStatus().Reason());
    return bool(thread.GetStatus());
}

void OpenGeometryFolder(const IGim& item)
{
    // Geometry extracted earlier is reused, so the question and the long wait come only when it is
    // not there yet.
    if (!CDataCheckManage::IsGimDecompressed(&item) && !ExtractGeometry(item))
        return;
    const CString project = GetGimItemDir(&item);
    // Opens the first "mod" child, or the project folder itself when there is none.
    PreviewDocument(toolkit::ReadDirectory(project, toolkit::Depth::Children, u"mod"_s).value(0, project));
}

void OpenLocation(FindingMenu kind, const IGim& item, const CString& location)
{
    QStringList entries = location.split(u"\r\n"_s);
    // Lines without an extension are dropped: "a.cbm\r\nb" opens a.cbm alone. If nothing remains,
    // only FilesOrGeometry goes on to the folder, and the other kinds do nothing.
    entries.removeIf([](const CString& entry) { return toolkit::GetFileExtendName(entry).isEmpty(); });
    if (!entries.isEmpty())
        OpenEntries(item, entries);
    else if (kind == FindingMenu::FilesOrGeometry)
        OpenGeometryFolder(item);
}

void OpenStandard(const CString& fileName)
{
    const CString folder = GetCheckConfigPath() + u"输变电工程及设备属性信息分类/"_s;
    // An empty name opens the folder of standards. A name that JoinInside refuses is reported like
    // a missing file.
    const std::optional<CString> path = fileName.isEmpty() ? folder : toolkit::JoinInside(folder, fileName);
    if (!path || !QFileInfo::exists(*path))
        TellFileIsMissing();
    else
        PreviewDocument(*path);
}

} // namespace

void ShowFindingMenu(FindingMenu kind, CTreeListCtrl& list, const IGim& item, const QPoint& screenPosition)
{
    const CheckResultRow* finding = list.GetSelectedNode();
    if (!finding)
        return;
    QMenu menu(&list);
    const QAction* openLocation = menu.addAction(u"文件位置"_s);
    if (kind == FindingMenu::FilesAndStandard)
        menu.addAction(u"查看规范"_s);

    // exec blocks until the menu closes and returns null when it is dismissed. Any action other
    // than the first can only be the standard document.
    if (const QAction* chosen = menu.exec(screenPosition); chosen == openLocation)
        OpenLocation(kind, item, finding->GetText(row_key::kLocation));
    else if (chosen)
        OpenStandard(finding->GetText(row_key::kStandardFile));
}
