// Tasks that fetch the files of one entry of the project list into its folder. They go on past a file that does not
// arrive, and the wait for them tells the user which did not. Each copies what it needs of the entry, so the list may
// change while it runs.
#pragma once

#include "host/common_tools/threads/task.h"
#include "plugin/online/review_server.h"
#include "plugin/projects/project_list.h"

#include <mutex>

class CDownLoadTask : public ITask
{
public:
    int Run() final;

    /// Whether every file has arrived.
    bool HasSucceeded() const { return m_succeeded; }
    /// What did not arrive, each "what：why", in the order met.
    QStringList Failures() const;

protected:
    explicit CDownLoadTask(const CXmlElement& entry);
    virtual bool Download() = 0;

    /// What failed, named as the project manager lists it, and where its folder on disk is named otherwise (a server
    /// name taken, or beginning with "."), with that folder too: “乙项目/a.pdf”（文件夹“乙项目-1”）. The sub-folder is
    /// the server's name of it.
    CString Describe(const CString& subFolder = {}, const CString& fileName = {}, const CString& what = {}) const;
    void AddFailure(const CString& what, const CString& why);

    const CString m_id;
    const CString m_folder;
    /// The listed names of the entry, and of the solution above a project: "乙项目/P".
    const CString m_listedName;

private:
    std::atomic<bool> m_succeeded = false;
    mutable std::mutex m_mutex;
    QStringList m_failures;
};

/// Every file in the entry's catalogue on the review server.
class CDownLoadFileTask final : public CDownLoadTask
{
public:
    CDownLoadFileTask(const CXmlElement& entry, ServerDialect dialect);

private:
    bool Download() override;
    CString SubFolderOf(const ServerFile& file) const;

    const ServerDialect m_dialect;
    const bool m_isProject;
};

/// The one file of a project that was launched from the web, from the address in "Service.xml".
class CDownLoadFileTaskGQ final : public CDownLoadTask
{
public:
    explicit CDownLoadFileTaskGQ(const CXmlElement& project) : CDownLoadTask(project) {}

private:
    bool Download() override;
};

/// Runs the tasks on the download queue while the user waits, and then names in one message what did not arrive.
void DownloadAndWait(const std::vector<std::shared_ptr<CDownLoadTask>>& tasks);
