#include "plugin/online/down_load_file_task.h"

#include "host/business/online/parse_url_service.h"
#include "host/common_tools/threads/progress_agent.h"
#include "host/common_tools/threads/tasks_manager.h"
#include "host/toolkit/path_config.h"
#include "host/toolkit/paths.h"

#include <QTimer>

CDownLoadTask::CDownLoadTask(const CXmlElement& entry)
    : m_id(entry.GetAttribute(list_key::kId)), m_folder(GetProjectFolder(entry))
{
}

int CDownLoadTask::Run()
{
    if (!toolkit::CreateDirectory(m_folder))
        return -1;
    // Before the files, so that a download that is cut short leaves a folder whose owner is known.
    MarkFolderOwner(m_folder, m_id);
    m_succeeded = Download();
    return -1;
}

CDownLoadFileTask::CDownLoadFileTask(const CXmlElement& entry, ServerDialect dialect)
    : CDownLoadTask(entry), m_dialect(dialect), m_isProject(IsProjectEntry(entry))
{
}

bool CDownLoadFileTask::Download()
{
    const auto files = review_server::FetchCatalog(m_dialect, m_id);
    if (!files)
        return false;

    bool complete = true;
    for (const ServerFile& file : *files) {
        const CString subFolder = SubFolderOf(file);
        if (!subFolder.isEmpty() && !toolkit::IsPlainName(subFolder))
            continue;
        const CString path = toolkit::WithSeparator(m_folder + subFolder) + file.name;
        complete &= !IsStoped() && review_server::DownloadFile(file.id, path);
    }
    return complete;
}

CString CDownLoadFileTask::SubFolderOf(const ServerFile& file) const
{
    if (!m_isProject)
        return m_dialect == ServerDialect::KQ ? u"项目资料"_s : CString();
    if (toolkit::HasExtension(file.name, u".gim"))
        return {};
    return file.professions.isEmpty() ? u"设计资料"_s : file.professions;
}

bool CDownLoadFileTaskGQ::Download()
{
    toolkit::CXmlDocument service;
    return service.LoadFile(CPathConfig::GetSystemPath() + u"AppConfig/Service.xml"_s) &&
           IParseUrlService::Get().Download(
               service.GetRoot()->GetAttribute(u"download"_s) + review_server::QueryValue(m_id), m_folder);
}

void DownloadAndWait(const std::vector<std::shared_ptr<CDownLoadTask>>& tasks)
{
    ITasksManager& queue = ITasksManager::Inst(u"下载工程"_s);
    for (const auto& task : tasks)
        queue.AddTask(task);

    ModalProgressInfo progress{.message = u"正在同步数据，请稍等..."_s, .value = 95};
    QTimer poll;
    poll.callOnTimeout([&] { progress.finished = queue.IsDone(); });
    poll.start(50);
    CProgressAgent::ModalProgress(progress, false);
}
