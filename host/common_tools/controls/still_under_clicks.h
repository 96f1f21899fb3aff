// Lists that stay where they are under the pointer.
#pragma once

#include <functional>

class QAbstractItemView;
class QModelIndex;

/// Keeps the list still under a click. Qt brings a half-shown row into view a moment after a click on it, and the
/// second click of a double-click at the same spot then lands on the row beside it. Keys that move the current row
/// still bring it into view.
void KeepStillUnderClicks(QAbstractItemView& view);

/// Brings the cell into view, as its editor opens, but only once a mouse button that is down has been released: the
/// list does not move under a press. `then` runs after the scroll, or not at all when the cell has gone.
void ShowCellOnceReleased(QAbstractItemView& view, const QModelIndex& cell, std::function<void()> then = {});
