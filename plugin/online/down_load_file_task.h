// Tasks that fetch the files of one entry of the project list into its folder. They tell the user nothing. Each copies
// what it needs of the entry, so the list may change while it runs.
#pragma once

#include "host/common_tools/threads/task.h"
#include "plugin/online/review_server.h"
#include "plugin/projects/project_list.h"

class CDownLoadTask : public ITask
{
public:
    int Run() final;

    /// Whether every file has arrived.
    bool HasSucceeded() const { return m_succeeded; }

protected:
    explicit CDownLoadTask(const CXmlElement& entry);
    virtual bool Download() = 0;

    const CString m_id;
    const CString m_folder;

private:
    std::atomic<bool> m_succeeded = false;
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

/// Runs the tasks on the download queue while the user waits.
void DownloadAndWait(const std::vector<std::shared_ptr<CDownLoadTask>>& tasks);
