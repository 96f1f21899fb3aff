// Hears what happens to the open solution and its GIM items, on the UI thread, for as long as it lives.
#pragma once

#include <QtGlobal>

class IGim;

/// The trades by which a substation is reviewed.
enum class GimProfession { Site = 1, SwitchgearRoom, Station, Wall, WaterSupply };

class CProferssionReviewEventListener
{
public:
    CProferssionReviewEventListener();
    virtual ~CProferssionReviewEventListener();
    Q_DISABLE_COPY_MOVE(CProferssionReviewEventListener)

    static void NotifyGimVisualChanged(IGim& item, bool visible);
    /// For a plug-in that turns the review to another trade.
    static void NotifyGimProfressionChanged(IGim& item, GimProfession profession);
    static void NotifySolutionClosing();

protected:
    virtual void OnGimVisualChanged(IGim& /*item*/, bool /*visible*/) {}
    virtual void OnGimProfressionChanged(IGim& /*item*/, GimProfession /*profession*/) {}
    /// The last moment at which its items and elements exist; no event is handled between this and their end.
    virtual void OnSolutionClosing() {}
};
