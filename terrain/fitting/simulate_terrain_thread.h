// The worker that fits terrain to one package and writes its two rasters beside it: both of them, or neither.
#pragma once

#include "host/toolkit/result.h"

#include <OpenThreads/Thread>

#include <atomic>

class IGim;

class CSimulateTerrainThread final : public OpenThreads::Thread
{
public:
    explicit CSimulateTerrainThread(const IGim& item) : m_item(item) {}

    void RequestStop() { m_stop = true; }

    CString GetElevationPath() const;
    CString GetImagePath() const;
    /// Once the thread has ended.
    const toolkit::Status& GetOutcome() const { return m_outcome; }

private:
    void run() override { m_outcome = Fit(); }
    toolkit::Status Fit() const;
    CString RasterPath(const CString& suffix) const;

    const IGim& m_item;
    std::atomic<bool> m_stop = false;
    toolkit::Status m_outcome;
};
