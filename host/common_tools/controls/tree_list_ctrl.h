// The list and tree of every dialog and pane. Its columns come from a layout section, its rows lazily from an
// IListDataSource. Signals are sent once the control is at rest, so a handler may rebind it or open a modal window.
// A "row" is counted as shown: from the top, through the expanded rows.
#pragma once

#include "host/common_tools/controls/list_layout.h"
#include "host/data_model/k_node.h"

#include <QTreeView>

#include <functional>

class CListDelegate;
class CListModel;

struct CellEdit
{
    IListDataSource& row;
    ListCell cell;
    CString oldText;
    CString newText;
    QStringList choices;  ///< of a choice editor; `aboutToOpen` may fill them
    bool applied = false; ///< for `ended`: whether the new text was stored

    bool Changes() const { return newText != oldText; }
};

/// The stages of an edit, in order. Each may refuse by answering false.
struct EditHandlers
{
    std::function<bool(CellEdit&)> aboutToOpen;
    /// SetCellText follows, unless the handler refused or stored a value in the cell itself.
    std::function<bool(CellEdit&)> aboutToApply;
    /// Also called after a refusal. Its own refusal restores the old text, unless it stored a value itself.
    std::function<bool(CellEdit&)> ended;
};

class CTreeListCtrl : public QTreeView
{
    Q_OBJECT

public:
    static constexpr int kLastRow = -1;

    explicit CTreeListCtrl(const CString& objectName, QWidget* parent = nullptr);

    /// Takes the columns from a section of a file under "对话框配置", also anew at run time.
    toolkit::Status LoadConfig(const CString& layoutFileName, const CString& section);
    void SetLayout(ListLayout layout);
    const ListLayout& GetLayout() const;
    void SetImageList(QList<QIcon> images);
    void SetSingleSelect(bool single);
    void SetEditHandlers(EditHandlers handlers) { m_handlers = std::move(handlers); }

    /// Shows the source's rows, with none selected. Call it, or UpdateList, before the event loop turns again whenever
    /// something that a row stands for was deleted.
    void SetDataSource(std::unique_ptr<IListDataSource> source);
    void DeleteAllItem() { SetDataSource(nullptr); }
    /// Reads the rows anew, and silently keeps the selection, the expanded rows and the scroll position.
    void UpdateList();
    /// Enough when only the content of cells has changed.
    void RedrawCells() { viewport()->update(); }

    int GetTotalRowCount() const;
    /// Null when there is no such row.
    IListDataSource* GetItem(int row) const;
    QModelIndex GetCellIndex(int row, const CString& columnKey) const;

    /// -1 or null without a selection.
    int GetSelectedIndex() const;
    IListDataSource* GetSelectedItem() const;
    /// The node of the selected row, whose source is a CCommonDataSource.
    KNode* GetSelectedNode() const;

    /// These select a row, bring it into view and send both selection signals; false when there is no such row.
    bool SetFocusItem(int row);
    bool SetFocusItemByKey(const void* key);
    bool SetFocusItemByCString(const CString& text);

    /// Opens the editor of the selected row.
    void EditFocusItem(const CString& columnKey);
    /// Ends an open edit as Enter would, or as Escape would.
    void EndEdit();
    void CancelEdit();

    /// Where a click on the cell's check box lands.
    QRect GetCheckBoxRect(const QModelIndex& index) const;

signals:
    /// Another row became the selected one, by mouse, keyboard or SetFocusItem.
    void SelectionChanged();
    /// The same, and also for a click on the row that was selected already. The key is empty unless it was a click.
    void RowSelected(const CString& columnKey);
    /// A click in a column that the layout marks clickable; the row has been selected.
    void CellClicked(const CString& columnKey);
    void RowDoubleClicked(const CString& columnKey);
    /// The row under the pointer, if any, has been selected.
    void RightClicked(const QPoint& screenPosition);

protected:
    using QTreeView::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QModelIndex SelectedRow() const;
    QModelIndex FindShownRow(const std::function<bool(const QModelIndex&)>& matches) const;
    QModelIndex FindAnyRow(const std::function<bool(const QModelIndex&)>& matches, const QModelIndex& parent) const;
    QModelIndex RowIndex(int row) const;
    bool Focus(const QModelIndex& row);
    void ExpandChildren(const QModelIndex& parent);
    void FitColumns();

    bool IsPressedRow(const QModelIndex& row) const;
    bool IsClickTarget(const QModelIndex& index, const QPoint& position) const;
    void ClickCell(const QModelIndex& index);
    CellEdit BeginEdit(const QModelIndex& index) const;
    static QStringList ReadChoices(const CellData& cell);
    bool OpenEditor(const QModelIndex& index);
    void ApplyEdit(const QModelIndex& index, const CString& text);

    CListModel* m_model;
    CListDelegate* m_delegate;
    EditHandlers m_handlers;
    QPersistentModelIndex m_editedCell;
    QPersistentModelIndex m_pressedRow; ///< that the last press selected
    const void* m_pressedKey = nullptr;
    QHash<const void*, bool> m_expansion; ///< of the rows that have been shown since SetDataSource
};
