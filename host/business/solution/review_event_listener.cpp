/*
 * Keeps a list of the living listeners, which enter it on construction and leave it on
 * destruction, and passes each event to them in that order. The list has no lock, so listeners
 * must come, go and be told on the UI thread.
 */
#include "host/business/solution/review_event_listener.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<CProferssionReviewEventListener*>& Listeners()
{
    static std::vector<CProferssionReviewEventListener*> listeners;
    return listeners;
}

// One listener may close the window of another.
void TellAll(const auto& tell)
{
    // The loop runs over a copy, so a listener added meanwhile misses this event, and one
    // destroyed meanwhile is skipped by the check below.
    for (auto* listener : std::vector(Listeners())) {
        if (std::ranges::count(Listeners(), listener))
            tell(listener);
    }
}

} // namespace

CProferssionReviewEventListener::CProferssionReviewEventListener()
{
    Listeners().push_back(this);
}

CProferssionReviewEventListener::~CProferssionReviewEventListener()
{
    std::erase(Listeners(), this);
}

void CProferssionReviewEventListener::NotifyGimVisualChanged(IGim& item, bool visible)
{
    TellAll([&](auto* listener) { listener->OnGimVisualChanged(item, visible); });
}

void CProferssionReviewEventListener::NotifyGimProfressionChanged(IGim& item, GimProfession profession)
{
    TellAll([&](auto* listener) { listener->OnGimProfressionChanged(item, profession); });
}

void CProferssionReviewEventListener::NotifySolutionClosing()
{
    TellAll([](auto* listener) { listener->OnSolutionClosing(); });
}
