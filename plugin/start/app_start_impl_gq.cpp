#include "plugin/start/app_start_impl_gq.h"

#include "host/common_tools/windows/user_prompts.h"
#include "host/platform/main_frame.h"
#include "host/platform/shared_block.h"
#include "host/toolkit/paths.h"
#include "plugin/online/down_load_file_task.h"
#include "plugin/online/project_sync.h"
#include "plugin/projects/solution_opening.h"
#include "plugin/projects/workspace.h"
#include "shared/solution_getters.h"

#include <QStringDecoder>

using namespace list_key;

namespace {

constexpr qint64 kBlockSize = 1052;
constexpr qint64 kTextOffset = 4;
constexpr qint64 kTakenOffset = 1048;

qmr::platform::CSharedBlock OpenLaunchBlock()
{
    return {u"****QTRZ_INSTANCE_2018****"_s, kBlockSize};
}

CString DescribeRefusal(qmr::platform::CSharedBlock::Refusal refusal)
{
    using Refusal = qmr::platform::CSharedBlock::Refusal;
    switch (refusal) {
    case Refusal::OtherOwner:
        return u"启动信息属于其他用户"_s;
    case Refusal::WritableByOthers:
        return u"启动信息可被其他用户改写"_s;
    case Refusal::TooShort:
        return u"启动信息不完整"_s;
    default:
        return u"启动信息无法读取"_s;
    }
}

/// Empty when there is no launch. A block that exists and is refused is named to the user, who would otherwise see an
/// empty frame and not know why.
CString ReadLaunchText()
{
    qmr::platform::CSharedBlock block = OpenLaunchBlock();
    if (block.GetRefusal() != qmr::platform::CSharedBlock::Refusal::None)
        ShowMessage(u"网页启动的工程未能打开：%1。"_s.arg(DescribeRefusal(block.GetRefusal())), kPromptCaption,
                    MessageIcon::Warning);
    const QByteArray bytes = block.Read(kTextOffset, kTakenOffset - kTextOffset);
    const CString text = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
    return text.left(text.indexOf(QChar::Null));
}

} // namespace

void MarkLaunchBlockTaken()
{
    OpenLaunchBlock().Write(kTakenOffset, "\1");
}

void CAppStartImplGQ::OnFrameReady()
{
    CAppStartDataTool::Instance().InitData();
    EnterMainFrame(u"Selvaro"_s);
    if (!CFrameManager::GetMainFrame()->RunWithCloseHeld([this] { SyncOnline(); }))
        return;
    if (m_launched && OpenListEntry(*m_launched, Cancelling::NotAllowed))
        ShowWorkspace();
    else if (GetCurSolution())
        ShowFilePane();
}

// The list starts afresh with the launched project. The folders of earlier launches stay on disk, unlisted, and the
// launched project's folder keeps the reviewer's records, scores and reports; the download replaces its server files.
void CAppStartImplGQ::SyncOnline()
{
    m_launched = ReadWebLaunchProject();
    if (!m_launched)
        return;
    ReportFailure(toolkit::CreateDirectory(GetProjectsRoot()));
    m_list.Save();
    DownloadAndWait({std::make_shared<CDownLoadFileTaskGQ>(*m_launched)});
}

CXmlElement* CAppStartImplGQ::ReadWebLaunchProject()
{
    enum Field { Id, Name, Type, Count };
    const QStringList fields = toolkit::CStringToolkit::SplitString(ReadLaunchText(), u"&"_s);
    MarkLaunchBlockTaken();
    if (fields.size() < Count || !toolkit::IsPlainName(fields[Name]))
        return nullptr;

    // The earlier list names the folders of earlier launches, also one made before folders were noted: it is the
    // launched project's when the list gives it for the same id.
    NoteOnlineFolderOwners(CProjectList::Load().Root());
    m_list = CProjectList();
    CXmlElement& solution = AddListEntry(m_list.Root(), u"Doveraravud"_s);
    solution.SetAttribute(kOnLine, u"1"_s);
    solution.SetAttribute(kId, u"项目id"_s);
    solution.SetAttribute(kVersion, u"0"_s);
    ShowNotedHiddenFolders(GetProjectFolder(solution));
    CXmlElement& project = AddProjectEntry(solution, fields[Name], fields[Type]);
    project.SetAttribute(kId, fields[Id]);
    project.SetAttribute(kFolderName, ServerFolderName(fields[Name]));
    // As the sync does: the folder made for this id, of whatever name, or else the first name of the series N, N-1,
    // N-1-2 … that is free on disk. The folders of earlier launches hold the reviewer's work, and another project of
    // the same name must not enter one.
    ResolveProFileNameClash(project);
    return &project;
}
