// The worker that writes the check report of one package: the standards, the statistics, and a section for each
// module that the module-type file lists. An old report stays as it is unless the new one is complete.
#pragma once

#include "host/gim/gim_keys.h"
#include "host/toolkit/result.h"

#include <OpenThreads/Thread>

#include <atomic>

class IGim;

struct CheckReportInfo
{
    CString path;
    GimRootType projectType = GimRootType::None;
};

class CCreateReportThread2 : public OpenThreads::Thread
{
public:
    CCreateReportThread2(CheckReportInfo request, const IGim& item) : m_request(std::move(request)), m_item(item) {}

    void run() override { m_status = GenerateReport(); }

    /// From any thread. Once the file is being saved, it comes too late.
    void Cancel() { m_cancelled = true; }

    /// When the thread has ended. A cancel is no failure, but leaves the report unwritten.
    const toolkit::Status& GetStatus() const { return m_status; }
    bool IsWritten() const { return m_written; }

private:
    toolkit::Status GenerateReport();

    CheckReportInfo m_request;
    const IGim& m_item;
    std::atomic<bool> m_cancelled = false;
    bool m_written = false;
    toolkit::Status m_status;
};
