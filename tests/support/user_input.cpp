/*
 * Plays a user's actions on Qt widgets for tests and reads list contents back. Widgets are looked
 * up by object name, and FindUsable refuses one that is hidden or disabled. List actions turn a
 * row and a column key into a point through CellPoint, which also scrolls the cell into view, and
 * send the mouse events to the list's viewport. EditCell opens an editor and hands over to
 * FinishEdit, which finds it again through OpenEditor. What cannot be done ends in Fail, which
 * throws.
 */
#include "tests/support/user_input.h"

#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

namespace {

// [[noreturn]] lets RowOf end in this call without returning a value.
[[noreturn]] void Fail(const CString& what)
{
    throw std::runtime_error(what.toStdString());
}

template <class Widget>
Widget& FindUsable(const QWidget& window, const CString& objectName)
{
    Widget& widget = Find<Widget>(window, objectName);
    // click() and insert() also work on a hidden widget, so without this check a test could use
    // what no user can reach.
    if (!widget.isVisible() || !widget.isEnabled())
        Fail(objectName + " is hidden or disabled");
    return widget;
}

void SetText(QWidget& widget, const CString& text)
{
    // Read by property name, so one check serves both editor classes; a widget without the
    // property counts as writable.
    if (widget.property("readOnly").toBool())
        Fail(widget.objectName() + " is read-only");
    if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        // insert() replaces the selection and applies the line edit's validator, which setText()
        // would bypass.
        line->selectAll();
        line->insert(text);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(&widget)) {
        lines->selectAll();
        lines->insertPlainText(text);
    } else {
        Fail(widget.objectName() + " takes no text");
    }
}

void Pick(QComboBox& box, const CString& item)
{
    const int index = box.findText(item);
    if (index < 0)
        Fail("no item " + item);
    box.hidePopup();
    box.setCurrentIndex(index);
    // setCurrentIndex() does not emit activated, which Qt keeps for a user's choice, so handlers
    // of that signal need it sent here.
    emit box.activated(index);
}

QPoint CellPoint(CTreeListCtrl& list, int row, const CString& columnKey)
{
    const QModelIndex cell = list.GetCellIndex(row, columnKey);
    if (!cell.isValid())
        Fail(u"no cell %1 in row %2 of %3"_s.arg(columnKey).arg(row).arg(list.objectName()));
    // Scrolling comes first because visualRect() depends on the scroll position. The cut with the
    // viewport keeps the point visible: for a cell from x 150 to 349 in a viewport 200 wide, the
    // part left is 150 to 199 and the click goes to 174.
    list.scrollTo(cell);
    return list.visualRect(cell).intersected(list.viewport()->rect()).center();
}

QWidget* OpenEditor(const CTreeListCtrl& list)
{
    // Item views make their editors children of the viewport. Direct children only, so that the
    // line edit inside a combo box is not taken for the editor.
    for (QWidget* child : list.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            return child;
    return nullptr;
}

} // namespace

bool Eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 120'000);
}

void Press(const QWidget& window, const CString& objectName)
{
    auto& button = FindUsable<QAbstractButton>(window, objectName);
    // click() moves no focus, as a real click would. StrongFocus contains the ClickFocus bit and
    // passes; TabFocus does not.
    if (button.focusPolicy() & Qt::ClickFocus)
        button.setFocus();
    button.click();
}

void Type(const QWidget& window, const CString& objectName, const CString& text)
{
    auto& widget = FindUsable<QWidget>(window, objectName);
    widget.setFocus();
    SetText(widget, text);
}

void Choose(const QWidget& window, const CString& objectName, const CString& item)
{
    Pick(FindUsable<QComboBox>(window, objectName), item);
}

void ClickTab(const QWidget& window, const CString& text)
{
    // Bars and tabs that are hidden are skipped, so the same text on a hidden page does not match.
    for (QTabBar* bar : window.findChildren<QTabBar*>())
        for (int index = 0; index < bar->count(); ++index)
            if (bar->isVisible() && bar->isTabVisible(index) && bar->tabText(index) == text)
                return QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    Fail("no tab " + text);
}

QStringList ColumnTexts(const CTreeListCtrl& list, const CString& columnKey)
{
    const int column = list.GetLayout().FindColumn(columnKey);
    if (column < 0)
        Fail("no column " + columnKey);
    QStringList texts;
    // indexBelow() follows the rows as expanded, so children of a collapsed row are left out. An
    // empty model gives an invalid first index and an empty list.
    for (QModelIndex row = list.model()->index(0, 0); row.isValid(); row = list.indexBelow(row))
        texts.append(row.siblingAtColumn(column).data(Qt::EditRole).toString());
    return texts;
}

int RowOf(const CTreeListCtrl& list, const CString& text)
{
    // Columns are searched in layout order, so a match in row 5 of the first column wins over one
    // in row 2 of the second.
    for (const ListColumn& column : list.GetLayout().columns)
        if (const qsizetype row = ColumnTexts(list, column.key).indexOf(text); row >= 0)
            return int(row);
    Fail("no row " + text + " in " + list.objectName());
}

void ClickCell(CTreeListCtrl& list, int row, const CString& columnKey)
{
    QPoint point = CellPoint(list, row, columnKey);
    // The check box is measured after CellPoint has scrolled, as its place moves with the cell.
    if (const QModelIndex cell = list.GetCellIndex(row, columnKey); cell.data(Qt::CheckStateRole).isValid())
        point = list.GetCheckBoxRect(cell).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
}

void DoubleClickCell(CTreeListCtrl& list, int row, const CString& columnKey)
{
    const QPoint point = CellPoint(list, row, columnKey);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
}

void RightClickCell(CTreeListCtrl& list, int row, const CString& columnKey)
{
    const QPoint point = CellPoint(list, row, columnKey);
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, point);
    // The mouse click brings only press and release; the event that opens a context menu normally
    // comes from the platform, so it is sent by hand.
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, list.viewport()->mapToGlobal(point));
    QApplication::sendEvent(list.viewport(), &event);
}

void FinishEdit(CTreeListCtrl& list, const CString& text)
{
    QWidget* editor = OpenEditor(list);
    if (!editor)
        Fail("no editor is open in " + list.objectName());
    auto* box = qobject_cast<QComboBox*>(editor);
    // A fixed list is finished by the pick itself; an editable box is filled through its line edit
    // and then confirmed.
    if (box && !box->isEditable())
        return Pick(*box, text);
    SetText(box ? *box->lineEdit() : *editor, text);
    list.EndEdit();
}

void EditCell(CTreeListCtrl& list, int row, const CString& columnKey, const CString& text)
{
    const QPoint point = CellPoint(list, row, columnKey);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
    // Where a single click already opens the editor, the double click is left out.
    if (!OpenEditor(list))
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
    FinishEdit(list, text);
}

void SaveScreenshot(QWidget& window, const CString& name)
{
    const CString folder = qEnvironmentVariable("BRINDLEX_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // Lets pending layout and paint events run before the grab.
    QTest::qWait(100);
    QDir().mkpath(folder);
    window.grab().save(folder + u'/' + name + ".png");
}
