/*
 * Downloads the files of project-list entries on a task queue and reports what failed. Run makes
 * the entry's folder, marks its owner and leaves the transfer to the subclass's Download. Failures
 * are collected under a mutex, because they arise on the queue's threads and are read by the
 * waiting one. DownloadAndWait queues the tasks, polls until the queue is done, and then merges
 * their failures into one message.
 */
#include "plugin/online/down_load_file_task.h"

#include "host/business/online/parse_url_service.h"
#include "host/common_tools/threads/progress_agent.h"
#include "host/common_tools/threads/tasks_manager.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/platform/config_manager.h"
#include "host/toolkit/path_config.h"
#include "host/toolkit/paths.h"

#include <QTimer>

namespace {

CString JoinNames(QStringList names)
{
    // Empty parts would leave stray slashes: an empty folder and "a.pdf" must give "a.pdf", not
    // "/a.pdf".
    names.removeAll(CString());
    return names.join(u'/');
}

CString ListedName(const CXmlElement& entry)
{
    const CString name = entry.GetAttribute(list_key::kName);
    // The recursion goes up one level, since the parent of a project is a solution and returns its
    // bare name.
    return IsProjectEntry(entry) ? JoinNames({ListedName(*entry.GetParent()), name}) : name;
}

} // namespace

CDownLoadTask::CDownLoadTask(const CXmlElement& entry)
    : m_id(entry.GetAttribute(list_key::kId)), m_folder(GetProjectFolder(entry)), m_listedName(ListedName(entry))
{
}

int CDownLoadTask::Run()
{
    if (const toolkit::Status made = toolkit::CreateDirectory(m_folder); !made) {
        AddFailure(Describe(), made.Reason());
        return -1;
    }
    // Before the files, so that a download that is cut short leaves a folder whose owner is known.
    MarkFolderOwner(m_folder, m_id);
    m_succeeded = Download();
    // The result is -1 after success and failure alike, so callers must ask HasSucceeded.
    return -1;
}

QStringList CDownLoadTask::Failures() const
{
    const std::scoped_lock lock(m_mutex);
    return m_failures;
}

CString CDownLoadTask::Describe(const CString& subFolder, const CString& fileName, const CString& what) const
{
    const CString listedFolder = JoinNames({m_listedName, subFolder});
    CString entryFolder = m_folder.mid(GetProjectsRoot().size());
    // A trailing slash would double up when the sub-folder is joined on, and would make "乙项目/"
    // differ from the listed "乙项目", so that the folder were mentioned needlessly.
    if (entryFolder.endsWith(u'/'))
        entryFolder.chop(1);
    const CString folder = JoinNames({entryFolder, subFolder.isEmpty() ? CString() : ServerFolderName(subFolder)});
    // Both values are filled in at one pass, so a "%2" within a file name stays as it is.
    const CString named = u"“%1”%2"_s.arg(JoinNames({listedFolder, fileName}), what);
    return folder == listedFolder ? named : named + u"（文件夹“%1”）"_s.arg(folder);
}

void CDownLoadTask::AddFailure(const CString& what, const CString& why)
{
    const std::scoped_lock lock(m_mutex);
    m_failures.append(what + u"："_s + why);
}

CDownLoadFileTask::CDownLoadFileTask(const CXmlElement& entry, ServerDialect dialect)
    : CDownLoadTask(entry), m_dialect(dialect), m_isProject(IsProjectEntry(entry))
{
}

bool CDownLoadFileTask::Download()
{
    const auto files = review_server::FetchCatalog(m_dialect, m_id);
    if (!files) {
        AddFailure(Describe({}, {}, u"的文件目录"_s), files.Reason());
        return false;
    }

    bool complete = true;
    for (const ServerFile& file : *files) {
        const CString subFolder = SubFolderOf(file);
        if (!subFolder.isEmpty() && !toolkit::IsPlainName(subFolder))
            continue;
        // A stop takes effect between files, not within one. It returns false without adding a
        // failure, so the entry does not count as fetched although nothing is reported for it.
        if (IsStoped())
            return false;
        const CString name = subFolder.isEmpty() ? file.name : ServerFolderName(subFolder) + u'/' + file.name;
        if (const toolkit::Status status = review_server::DownloadFile(file.id, m_folder + name); !status) {
            AddFailure(Describe(subFolder, file.name), status.Reason());
            complete = false;
        }
    }
    return complete;
}

// Empty means the entry's own folder. A project's "a.gim" goes there even if it has a profession,
// while "a.pdf" goes under its profession, or under "设计资料" if it has none. A solution's files
// share "项目资料" for KQ and otherwise lie directly in its folder.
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
    const CString servicePath = CPathConfig::GetSystemPath() + u"AppConfig/Service.xml"_s;
    toolkit::CXmlDocument service;
    if (!service.LoadFile(servicePath)) {
        AddFailure(Describe({}, {}, u"的文件"_s), u"无法读取“%1”"_s.arg(servicePath));
        return false;
    }
    // The id goes at the very end of the configured address, so the "download" attribute must hold
    // everything that comes before it.
    const toolkit::Status status = IParseUrlService::Get().Download(
        service.GetRoot()->GetAttribute(u"download"_s) + review_server::QueryValue(m_id), m_folder);
    if (!status)
        AddFailure(Describe({}, {}, u"的文件"_s), status.Reason());
    return bool(status);
}

namespace {

// Each request waits for the server; a few at once hide most of that wait without crowding the server. The tasks
// copied what they need of their entries when they were made, so none reads the list while it runs.
int DownloadsAtOnce()
{
    constexpr int kDefault = 4;
    constexpr int kMost = 8;
    bool isNumber = false;
    const int count = CConfigManager::GetInst().GetSetting(u"ParallelDownloads"_s).toInt(&isNumber);
    // A setting of 0 gives 1 and 20 gives 8; one that is missing or not a number gives 4.
    return isNumber ? std::clamp(count, 1, kMost) : kDefault;
}

} // namespace

void DownloadAndWait(const std::vector<std::shared_ptr<CDownLoadTask>>& tasks)
{
    ITasksManager& queue = ITasksManager::Inst(u"下载工程"_s);
    // Set before the first task is added, so that the limit holds for the whole batch.
    queue.SetConcurrency(DownloadsAtOnce());
    for (const auto& task : tasks)
        queue.AddTask(task);

    ModalProgressInfo progress{.message = u"正在同步数据，请稍等..."_s, .value = 95};
    QTimer poll;
    // The timer needs an event loop on this thread, which the modal wait has to provide. Only this
    // poll sets finished, and the value of 95 stays fixed meanwhile.
    poll.callOnTimeout([&] { progress.finished = queue.IsDone(); });
    poll.start(50);
    CProgressAgent::ModalProgress(progress, false);

    QStringList failures;
    // Collected in the order of the tasks, not in the order in which they ended.
    for (const auto& task : tasks)
        failures += task->Failures();
    // Tasks that were merely stopped have no failures, so they alone bring up no message.
    if (!failures.isEmpty())
        ShowMessage(u"以下文件未能从服务器下载，本机的这些文件不是服务器上的最新版本：\n"_s + failures.join(u'\n'),
                    kPromptCaption, MessageIcon::Warning);
}
