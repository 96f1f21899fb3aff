#include "host/business/solution/review_event_listener.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<CProferssionReviewEventListener*>& Listeners()
{
    static std::vector<CProferssionReviewEventListener*> listeners;
    return listeners;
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
    // One listener may close the window of another.
    for (auto* listener : std::vector(Listeners())) {
        if (std::ranges::count(Listeners(), listener))
            listener->OnGimVisualChanged(item, visible);
    }
}
