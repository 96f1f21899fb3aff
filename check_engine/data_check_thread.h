// The worker that gives every package of the open project its results, from its cache file or by checking it.
//
//     CDataCheckThread thread(progress, GimRootType::Line);
//     CProgressAgent::RunThread(thread, progress, [&] { thread.CancelCheck(); });
//     if (thread.IsSucceeded()) … show GetProblems(), if any, and read CDataCheckManage
#pragma once

#include "host/common_tools/threads/progress_agent.h"
#include "host/gim/gim_keys.h"

#include <OpenThreads/Thread>

#include <stop_token>

class CDataCheckOperate;
class IGim;

/// The kind that the packages of the item's project are checked as.
GimRootType GetCheckedKind(const IGim& item);

/// What the run tells when the check of another plug-in, asked for by its command, ends in a fault.
CString OtherCheckProblem(const CString& gimPath, const CString& command);

class CDataCheckThread : public OpenThreads::Thread
{
public:
    /// Every item is checked as that kind.
    CDataCheckThread(ModalProgressInfo& progress, GimRootType kind) : m_progress(progress), m_kind(kind) {}

    /// Asks for the checks of the crossing and electrical-gap plug-ins after each item.
    void SetCrossAll(bool wanted) { m_crossAll = wanted; }
    void SetElecGapAll(bool wanted) { m_elecGapAll = wanted; }

    void run() override;

    /// From any thread. Finished items keep their results; the one in hand gets none.
    void CancelCheck() { m_cancel.request_stop(); }

    /// Whether the run reached its end.
    bool IsSucceeded() const { return m_succeeded; }

    /// What kept items from a full verdict, in words for the user. Such results are not cached and the store stays
    /// unchecked, so the next run tries again.
    const QStringList& GetProblems() const { return m_problems; }

private:
    /// From its cache file or by checking it; then the other plug-ins' checks.
    void GiveResults(const IGim& item, const CDataCheckOperate& checks);
    /// False, with the file set aside, for a cache that cannot be read.
    bool LoadCache(const IGim& item);
    void CheckItem(const IGim& item, const CDataCheckOperate& checks);
    void RunOtherPluginsChecks(const IGim& item);

    ModalProgressInfo& m_progress;
    GimRootType m_kind;
    bool m_crossAll = false;
    bool m_elecGapAll = false;
    std::stop_source m_cancel;
    std::atomic<bool> m_succeeded = false;
    QStringList m_problems;
};
