#include "plugin/start/app_start_impl_gq.h"

#include "host/common_tools/windows/user_prompts.h"
#include "host/platform/main_frame.h"
#include "host/platform/shared_block.h"
#include "host/toolkit/paths.h"
#include "plugin/online/down_load_file_task.h"
#include "plugin/projects/solution_opening.h"
#include "plugin/projects/workspace.h"
#include "plugin/solution_getters.h"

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

CString ReadLaunchText()
{
    const QByteArray bytes = OpenLaunchBlock().Read(kTextOffset, kTakenOffset - kTextOffset);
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

void CAppStartImplGQ::SyncOnline()
{
    const CString root = GetProjectsRoot();
    if (!toolkit::ReadDirectory(root, toolkit::Depth::Children).isEmpty())
        ReportFailure(toolkit::DeleteToRecycle(root));
    ReportFailure(toolkit::CreateDirectory(root));

    m_launched = ReadWebLaunchProject();
    if (m_launched) {
        m_list.Save();
        DownloadAndWait({std::make_shared<CDownLoadFileTaskGQ>(*m_launched)});
    }
}

CXmlElement* CAppStartImplGQ::ReadWebLaunchProject()
{
    enum Field { Id, Name, Type, Count };
    const QStringList fields = toolkit::CStringToolkit::SplitString(ReadLaunchText(), u"&"_s);
    MarkLaunchBlockTaken();
    if (fields.size() < Count || !toolkit::IsPlainName(fields[Name]))
        return nullptr;

    m_list = CProjectList::Load();
    CXmlElement& solution = AddListEntry(m_list.Root(), u"Doveraravud"_s);
    solution.SetAttribute(kOnLine, u"1"_s);
    solution.SetAttribute(kId, u"项目id"_s);
    solution.SetAttribute(kVersion, u"0"_s);
    CXmlElement& project = AddProjectEntry(solution, fields[Name], fields[Type]);
    project.SetAttribute(kFolderName, ServerFolderName(fields[Name]));
    project.SetAttribute(kId, fields[Id]);
    return &project;
}
