/*
 * Shows named values as a two-column tree and reports the edits made in the value column. AddGroup
 * keeps a row's first value in an extra role beside the shown text. A committed edit arrives
 * through itemChanged in OnValueEdited, which compares the two, sets or clears the bold font and
 * then emits PropertyChanged. edit and currentChanged both redirect to the value cell, so an
 * editor opens and closes there whichever column was clicked.
 */
#include "host/common_tools/controls/prop_list.h"

#include "host/common_tools/controls/cell_tool_tip.h"
#include "host/common_tools/controls/still_under_clicks.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

enum Column { kName, kValue, kColumnCount };
constexpr int kFirstValueRole = Qt::UserRole;
constexpr int kRowPadding = 6;
constexpr QColor kGridColor(192, 192, 192);

// A group's heading runs across the whole width, without the divider.
class CGridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class paints the background too, so the grid lines have to come after it.
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(kGridColor);
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        // A spanned heading is painted as column 0 alone, so this test also keeps the divider out
        // of it.
        if (index.column() == kValue)
            painter->drawLine(option.rect.topLeft(), option.rect.bottomLeft());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, kRowPadding);
    }
};

void SetBold(QTreeWidgetItem& item, Column column, bool bold)
{
    QFont font = item.font(column);
    font.setBold(bold);
    item.setFont(column, font);
}

void SetToolTip(QTreeWidgetItem& item, Column column)
{
    if (const CString text = item.text(column); !text.isEmpty())
        item.setToolTip(column, CellToolTip(text));
}

} // namespace

CPropList::CPropList(const CString& objectName)
{
    setObjectName(objectName);
    setColumnCount(kColumnCount);
    setHeaderHidden(true);
    header()->setSectionResizeMode(QHeaderView::Stretch);
    setIndentation(14);
    setUniformRowHeights(true);
    setItemDelegate(new CGridDelegate(this));
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed);
    KeepStillUnderClicks(*this);
    connect(this, &QTreeWidget::itemChanged, this, &CPropList::OnValueEdited);
}

void CPropList::AddGroup(const CString& name, const Rows& rows, Access access)
{
    if (rows.empty())
        return;
    auto* group = new QTreeWidgetItem({name});
    SetBold(*group, kName, true);
    group->setBackground(kName, palette().window());
    for (const auto& [key, value] : rows) {
        auto* row = new QTreeWidgetItem(group, {key, value});
        row->setData(kValue, kFirstValueRole, value);
        SetToolTip(*row, kName);
        SetToolTip(*row, kValue);
        if (access == Access::Editable)
            row->setFlags(row->flags() | Qt::ItemIsEditable);
    }
    // The rows are complete before they join the tree; filled in afterwards, they would raise
    // itemChanged and be reported as edits.
    addTopLevelItem(group);
    // Span and expansion belong to the view, so they can be set only once the item is in it.
    group->setFirstColumnSpanned(true);
    group->setExpanded(true);
}

bool CPropList::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const QModelIndex value = index.siblingAtColumn(kValue);
    // False for a trigger that is not enabled and for a row without the editable flag, such as one
    // of a read-only group.
    if (!QTreeWidget::edit(value, trigger, event))
        return false;
    // A click on a selected row may only start a delay: the base then answers true although no
    // editor is open yet.
    if (indexWidget(value))
        ShowCellOnceReleased(*this, value);
    return true;
}

// The view ends the edit of the cell that is left, and a row's editor is always in its value cell.
void CPropList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeWidget::currentChanged(current, previous.siblingAtColumn(kValue));
}

void CPropList::OnValueEdited(QTreeWidgetItem* row)
{
    {
        // The font and the tool tip are item data as well, so setting them would raise itemChanged
        // and lead back here.
        const QSignalBlocker quiet(this);
        // With a first value of "10", an edit to "12" turns bold, and an edit back to "10" turns
        // plain again.
        SetBold(*row, kValue, row->text(kValue) != row->data(kValue, kFirstValueRole).toString());
        SetToolTip(*row, kValue);
    }
    // Emitted outside the block above, since the blocker would swallow this signal as well.
    emit PropertyChanged(row->text(kName), row->text(kValue));
}
