// What a user does to real widgets, and what a user sees in them. Asking for something that is not there throws, which
// fails the test.
#pragma once

#include "host/common_tools/controls/tree_list_ctrl.h"

#include <functional>
#include <stdexcept>

/// The widget of that object name; of several, a visible one.
template <class Widget = QWidget>
Widget& Find(const QWidget& window, const CString& objectName)
{
    const QList<Widget*> found = window.findChildren<Widget*>(objectName);
    if (found.isEmpty())
        throw std::runtime_error("no widget " + objectName.toStdString());
    const auto visible = std::ranges::find_if(found, &QWidget::isVisible);
    return visible != found.end() ? **visible : *found.first();
}

/// Turns the event loop until the condition holds; false after two minutes.
bool Eventually(const std::function<bool()>& condition);

/// Clicks a button, which must be visible and enabled.
void Press(const QWidget& window, const CString& objectName);
/// Replaces the text of a line edit or a text edit.
void Type(const QWidget& window, const CString& objectName, const CString& text);
/// Picks the item of a combo box.
void Choose(const QWidget& window, const CString& objectName, const CString& item);
/// Clicks the tab with that text in any visible tab bar of the window.
void ClickTab(const QWidget& window, const CString& text);

/// The texts of one column, over the rows as shown.
QStringList ColumnTexts(const CTreeListCtrl& list, const CString& columnKey);
/// The first shown row with that text in any column.
int RowOf(const CTreeListCtrl& list, const CString& text);
/// Clicks the cell's check box if it has one, and else its middle.
void ClickCell(CTreeListCtrl& list, int row, const CString& columnKey);
void DoubleClickCell(CTreeListCtrl& list, int row, const CString& columnKey);
void RightClickCell(CTreeListCtrl& list, int row, const CString& columnKey);
/// Types or picks the text in the editor that is open, and confirms it.
void FinishEdit(CTreeListCtrl& list, const CString& text);
/// Opens the cell's editor with the mouse, then does the same.
void EditCell(CTreeListCtrl& list, int row, const CString& columnKey, const CString& text);

/// Saves "<name>.png" in the folder that $BRINDLEX_SCREENSHOTS names; does nothing when that is not set.
void SaveScreenshot(QWidget& window, const CString& name);
