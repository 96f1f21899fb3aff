// CTreeListCtrl's side of mouse, keyboard and editing.
#include "host/common_tools/controls/tree_list_ctrl.h"

#include "host/common_tools/controls/list_delegate.h"
#include "host/common_tools/controls/list_model.h"
#include "host/common_tools/controls/still_under_clicks.h"
#include "host/common_tools/controls/tree_combo_box.h"

#include <QComboBox>
#include <QMouseEvent>

namespace {

bool Allows(const std::function<bool(CellEdit&)>& handler, CellEdit& edit)
{
    return !handler || handler(edit);
}

bool IsChoice(CellEditor editor)
{
    return editor == CellEditor::Choice || editor == CellEditor::TypedChoice || editor == CellEditor::TreeChoice;
}

/// A list opens at once for these.
bool DropsDown(CellEditor editor)
{
    return editor == CellEditor::Choice || editor == CellEditor::TreeChoice;
}

} // namespace

void CTreeListCtrl::mousePressEvent(QMouseEvent* event)
{
    m_pressedRow = QModelIndex();
    m_pressedKey = nullptr;
    EndEdit();
    const QPersistentModelIndex cell = indexAt(event->pos());
    if (!cell.isValid())
        return;
    const bool onExpander = !visualRect(cell).contains(event->pos());
    const bool clicksCell = event->button() == Qt::LeftButton && IsClickTarget(cell, event->pos());
    const CString columnKey = m_model->GetCell(cell).key;
    const QModelIndex before = SelectedRow();

    QTreeView::mousePressEvent(event);
    const bool changed = SelectedRow() != before;
    if (const QModelIndex row = QModelIndex(cell).siblingAtColumn(0); SelectedRow() == row) {
        m_pressedRow = row;
        m_pressedKey = m_model->GetKey(row);
    }
    if (onExpander && !changed)
        return;

    if (changed)
        emit SelectionChanged();
    emit RowSelected(columnKey);
    if (clicksCell && cell.isValid())
        ClickCell(cell);
}

void CTreeListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging would move the selection without a word to our owner.
    if (event->buttons() == Qt::NoButton)
        QTreeView::mouseMoveEvent(event);
}

// Where the list moved between the two clicks, the second one lands on another row: it only selects that row.
void CTreeListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->pos());
    if (!cell.isValid() || event->button() != Qt::LeftButton || !visualRect(cell).contains(event->pos()) ||
        IsClickTarget(cell, event->pos()) || !IsPressedRow(cell.siblingAtColumn(0)))
        return mousePressEvent(event);

    const ListColumn& column = GetLayout().columns[cell.column()];
    if (column.editsOnRequest || !OpenEditor(cell))
        emit RowDoubleClicked(CString(column.key));
}

// A handler of the first click may have bound the list anew, with the same row at another place.
bool CTreeListCtrl::IsPressedRow(const QModelIndex& row) const
{
    return row == m_pressedRow || (m_pressedKey && m_model->GetKey(row) == m_pressedKey);
}

void CTreeListCtrl::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex before = SelectedRow();
    if (event->key() == Qt::Key_F2 && before.isValid()) {
        for (int column = 0; column < m_model->columnCount(); ++column)
            if (!GetLayout().columns[column].editsOnRequest && OpenEditor(before.siblingAtColumn(column)))
                return;
    }
    QTreeView::keyPressEvent(event);
    if (SelectedRow() != before) {
        emit SelectionChanged();
        emit RowSelected({});
    }
}

void CTreeListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    emit RightClicked(event->globalPos());
}

QRect CTreeListCtrl::GetCheckBoxRect(const QModelIndex& index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return m_delegate->CheckBoxRect(option, index);
}

bool CTreeListCtrl::IsClickTarget(const QModelIndex& index, const QPoint& position) const
{
    const CellData cell = m_model->GetCellData(index);
    if (!visualRect(index).contains(position))
        return false;
    if (cell.editor == CellEditor::CheckBox || DropsDown(cell.editor))
        return true;
    const bool boxBesideText = cell.check && !index.data().toString().isEmpty();
    return GetLayout().columns[index.column()].clickable &&
           (!boxBesideText || GetCheckBoxRect(index).contains(position));
}

void CTreeListCtrl::ClickCell(const QModelIndex& index)
{
    const ListColumn column = GetLayout().columns[index.column()];
    const CellEditor editor = m_model->GetCellData(index).editor;
    if (editor == CellEditor::CheckBox) {
        const QPersistentModelIndex cell = index;
        if (CellEdit edit = BeginEdit(index); Allows(m_handlers.aboutToOpen, edit) && cell.isValid())
            ApplyEdit(cell, cell.data(Qt::CheckStateRole) == Qt::Checked ? u"0"_s : u"1"_s);
    } else if (IsChoice(editor) && !column.editsOnRequest) {
        OpenEditor(index);
    }
    if (column.clickable)
        emit CellClicked(column.key);
}

void CTreeListCtrl::EditFocusItem(const CString& columnKey)
{
    if (const QModelIndex cell = SelectedRow().siblingAtColumn(GetLayout().FindColumn(columnKey)); cell.isValid())
        OpenEditor(cell);
}

// Qt opens no editor by itself here; OpenEditor does, through the base class.
bool CTreeListCtrl::edit(const QModelIndex&, EditTrigger, QEvent*)
{
    return false;
}

CellEdit CTreeListCtrl::BeginEdit(const QModelIndex& index) const
{
    const CString text = index.data(Qt::EditRole).toString();
    return {*m_model->GetSource(index), m_model->GetCell(index), text, text, m_model->GetCellData(index).choices};
}

// A file of items takes the place of the column's list; one that cannot be read leaves the list.
QStringList CTreeListCtrl::ReadChoices(const CellData& cell)
{
    if (cell.options.itemFile.isEmpty() || !QFileInfo::exists(cell.options.itemFile))
        return cell.choices;
    toolkit::Result<QStringList> names = CTreeComboBox::ReadNames(cell.options.itemFile);
    return names ? *names : cell.choices;
}

bool CTreeListCtrl::OpenEditor(const QModelIndex& index)
{
    const QPersistentModelIndex cell = index;
    const CellData data = m_model->GetCellData(index);
    if (data.editor == CellEditor::None || data.editor == CellEditor::CheckBox || m_editedCell.isValid())
        return false;
    const auto source = m_model->GetSource(index);
    CellEdit edit = BeginEdit(index);
    edit.choices = ReadChoices(data);
    if (!Allows(m_handlers.aboutToOpen, edit) || !cell.isValid())
        return false;

    m_delegate->PrepareEditor(data, edit.choices);
    if (!QTreeView::edit(cell, AllEditTriggers, nullptr))
        return false;
    m_editedCell = cell;
    // A half-shown row would leave its editor half outside the list; a list that drops down opens below the row.
    std::function<void()> dropDown;
    if (DropsDown(data.editor)) {
        dropDown = [this, cell] {
            if (auto* box = qobject_cast<QComboBox*>(indexWidget(cell)))
                box->showPopup();
        };
    }
    ShowCellOnceReleased(*this, cell, std::move(dropDown));
    return true;
}

void CTreeListCtrl::EndEdit()
{
    if (QWidget* editor = m_editedCell.isValid() ? indexWidget(m_editedCell) : nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void CTreeListCtrl::CancelEdit()
{
    const QModelIndex cell = std::exchange(m_editedCell, {});
    if (QWidget* editor = cell.isValid() ? indexWidget(cell) : nullptr)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// The edit is applied only after its editor has gone, because handlers show message boxes and rebind the list.
void CTreeListCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint)
{
    const QModelIndex cell = std::exchange(m_editedCell, {});
    const std::optional<CString> text = m_delegate->TakeCommittedText();
    QTreeView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (text && cell.isValid())
        ApplyEdit(cell, *text);
}

void CTreeListCtrl::ApplyEdit(const QModelIndex& index, const CString& text)
{
    // A handler that rebinds the list may have deleted what the row stood for; the cell is then left alone.
    const QPersistentModelIndex cell = index;
    const auto source = m_model->GetSource(index);
    const auto shows = [&](const CString& expected) { return cell.isValid() && cell.data(Qt::EditRole) == expected; };

    CellEdit edit = BeginEdit(index);
    edit.newText = text;
    if (Allows(m_handlers.aboutToApply, edit))
        edit.applied = !shows(edit.oldText) || source->SetCellText(edit.cell, edit.newText);

    const CString stored = cell.data(Qt::EditRole).toString();
    if (!Allows(m_handlers.ended, edit) && edit.applied && shows(stored))
        source->SetCellText(edit.cell, edit.oldText);

    if (wordWrap())
        scheduleDelayedItemsLayout();
    RedrawCells();
}
