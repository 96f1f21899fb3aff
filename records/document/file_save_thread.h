// Writes records as a project's question document. When that fails, the old document is untouched.
#pragma once

#include "host/data_model/k_node.h"

#include <OpenThreads/Thread>

struct FileSaveContext
{
    const KNode& root; ///< nobody may change it while the thread runs
    CString projectFolder;
};

class CFileSaveThread final : public OpenThreads::Thread
{
public:
    explicit CFileSaveThread(FileSaveContext context) : m_context(std::move(context)) {}

    void run() override { m_status = Save(); }

    /// May be asked once the thread has ended.
    const toolkit::Status& GetStatus() const { return m_status; }

private:
    toolkit::Status Save() const;

    FileSaveContext m_context;
    toolkit::Status m_status;
};
