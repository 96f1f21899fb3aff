// The worker that extracts a package's geometry files (.mod, .stl) into its project's folder, for the user to look at.
#pragma once

#include "host/common_tools/threads/progress_agent.h"
#include "host/toolkit/result.h"

#include <OpenThreads/Thread>

class IGim;

class CDecompresesModFileThread : public OpenThreads::Thread
{
public:
    CDecompresesModFileThread(const IGim& item, ModalProgressInfo& progress) : m_item(item), m_progress(progress) {}

    /// Cannot be interrupted. Only a success marks the item as decompressed.
    void run() override;

    /// Once the thread has ended; a failure while it has not run.
    const toolkit::Status& GetStatus() const { return m_status; }

private:
    toolkit::Status Extract() const;

    const IGim& m_item;
    ModalProgressInfo& m_progress;
    toolkit::Status m_status = toolkit::Failure{u"未能开始解压，请稍后再试。"_s};
};
