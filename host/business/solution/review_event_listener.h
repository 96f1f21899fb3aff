// Hears what happens to the GIM items of the open solution, on the UI thread, for as long as it lives.
#pragma once

#include <QtGlobal>

class IGim;

class CProferssionReviewEventListener
{
public:
    CProferssionReviewEventListener();
    virtual ~CProferssionReviewEventListener();
    Q_DISABLE_COPY_MOVE(CProferssionReviewEventListener)

    static void NotifyGimVisualChanged(IGim& item, bool visible);

protected:
    virtual void OnGimVisualChanged(IGim& item, bool visible) = 0;
};
