// Reads a project's question document into records, whose pictures become files of a work folder.
#pragma once

#include "host/data_model/k_node.h"

#include <OpenThreads/Thread>

struct FileOpenContext
{
    CString documentPath;
    CString workFolder; ///< ends with a separator
};

class CFileOpenThread final : public OpenThreads::Thread
{
public:
    explicit CFileOpenThread(FileOpenContext context) : m_context(std::move(context)) {}

    void run() override { m_status = Load(); }

    /// These may be asked once the thread has ended.
    const toolkit::Status& GetStatus() const { return m_status; }
    const KNode& GetRecords() const { return m_root; }

private:
    toolkit::Status Load();

    FileOpenContext m_context;
    KNode m_root;
    toolkit::Status m_status;
};
