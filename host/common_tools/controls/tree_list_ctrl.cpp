/*
 * Drives a tree view over the lazy CListModel and adds layouts, remembered expansion, stretching
 * columns and row lookup. Rows are recognised by their key: m_expansion holds the user's open and
 * closed rows by key, so UpdateList can rebuild the model and restore expansion and selection. Row
 * numbers in the interface count the shown rows from the top, and FindShownRow is the walk behind
 * them, while FindAnyRow also looks into collapsed branches. SetLayout, SetDataSource, UpdateList
 * and Focus cancel an open edit before they change anything.
 */
#include "host/common_tools/controls/tree_list_ctrl.h"

#include "host/common_tools/controls/common_data_source.h"
#include "host/common_tools/controls/list_delegate.h"
#include "host/common_tools/controls/list_model.h"
#include "host/common_tools/controls/still_under_clicks.h"
#include "host/toolkit/path_config.h"

#include <QHeaderView>
#include <QScrollBar>

CTreeListCtrl::CTreeListCtrl(const CString& objectName, QWidget* parent)
    : QTreeView(parent), m_model(new CListModel(this)), m_delegate(new CListDelegate(this))
{
    setObjectName(objectName);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setEditTriggers(NoEditTriggers);
    setExpandsOnDoubleClick(false);
    setAllColumnsShowFocus(true);
    setIconSize({16, 16});
    setIndentation(16);
    header()->setSectionsMovable(false);
    header()->setMinimumSectionSize(20);
    KeepStillUnderClicks(*this);

    // Children are looked at only when their parent opens, which keeps closed branches unloaded.
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& row) {
        m_expansion[m_model->GetKey(row)] = true;
        ExpandChildren(row);
    });
    connect(this, &QTreeView::collapsed, this,
            [this](const QModelIndex& row) { m_expansion[m_model->GetKey(row)] = false; });
    // The height of a wrapped row depends on the column width, so a resize makes the row layout
    // stale.
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        if (wordWrap())
            scheduleDelayedItemsLayout();
    });
}

toolkit::Status CTreeListCtrl::LoadConfig(const CString& layoutFileName, const CString& section)
{
    toolkit::Result<ListLayout> layout = ListLayout::Load(CPathConfig::GetLayoutFile(layoutFileName), section);
    if (!layout)
        return layout.Error();
    SetLayout(std::move(*layout));
    return {};
}

void CTreeListCtrl::SetLayout(ListLayout layout)
{
    CancelEdit();
    setHeaderHidden(!layout.showsHeader);
    // A negative treeColumn means a flat list, without branches or expand marks.
    setRootIsDecorated(layout.treeColumn >= 0);
    setTreePosition(std::max(layout.treeColumn, 0));
    setWordWrap(layout.wrapsWords);
    // With uniform heights the view measures one row for all, which is quick but wrong as soon as
    // texts wrap.
    setUniformRowHeights(!layout.wrapsWords);
    // The header may stretch its last section only if no column asks to stretch, or it would work
    // against FitColumns.
    header()->setStretchLastSection(std::ranges::none_of(layout.columns, &ListColumn::stretches));
    // The argument is moved from here on; what follows reads the layout back from the model.
    m_model->SetLayout(std::move(layout));

    for (int column = 0; const ListColumn& entry : GetLayout().columns)
        setColumnWidth(column++, entry.width);
    FitColumns();
    ExpandChildren({});
}

const ListLayout& CTreeListCtrl::GetLayout() const
{
    return m_model->GetLayout();
}

void CTreeListCtrl::SetImageList(QList<QIcon> images)
{
    m_model->SetImageList(std::move(images));
    RedrawCells();
}

void CTreeListCtrl::SetSingleSelect(bool single)
{
    setSelectionMode(single ? SingleSelection : ExtendedSelection);
}

void CTreeListCtrl::SetDataSource(std::unique_ptr<IListDataSource> source)
{
    CancelEdit();
    // The keys belong to the rows of the old source. UpdateList keeps the map, as it shows the
    // same source again.
    m_expansion.clear();
    m_model->SetSource(std::move(source));
    ExpandChildren({});
}

void CTreeListCtrl::UpdateList()
{
    CancelEdit();
    const QModelIndex selected = SelectedRow();
    // Model indexes do not survive the reset below, so the selection is carried over by key. The
    // key is only compared, never followed.
    const void* selectedKey = selected.isValid() ? m_model->GetKey(selected) : nullptr;
    const int scrollPosition = verticalScrollBar()->value();

    // Setting the same source again makes the model forget its rows, and they are then read anew.
    m_model->SetSource(m_model->GetSource({}));
    ExpandChildren({});

    // If the row is gone or no longer shown, the invalid index clears the current row.
    if (selectedKey)
        setCurrentIndex(FindShownRow([&](const QModelIndex& row) { return m_model->GetKey(row) == selectedKey; }));
    // The scroll range is right only after the pending layout; before it, setValue could cut the
    // position down to an outdated range.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(scrollPosition);
}

// Expanding a row signals `expanded`, which comes back here for that row's children.
void CTreeListCtrl::ExpandChildren(const QModelIndex& parent)
{
    // Leaves a flat list's rows untouched. In a tree, the loop below asks the source of each
    // child.
    if (GetLayout().treeColumn < 0)
        return;
    for (int position = 0; position < m_model->rowCount(parent); ++position) {
        const QModelIndex row = m_model->index(position, 0, parent);
        // What the user last did with the row wins over the source's own IsExpanded.
        if (m_expansion.value(m_model->GetKey(row), m_model->GetSource(row)->IsExpanded()) &&
            m_model->hasChildren(row)) {
            scheduleDelayedItemsLayout(); // one layout for all, not one for each
            expand(row);
        }
    }
}

void CTreeListCtrl::FitColumns()
{
    // Shares the width left by the fixed columns in proportion. With a viewport of 900, a fixed
    // column of 100 and stretching ones of 100 and 300, room is 800 and wanted 400, so they become
    // 200 and 600. In a viewport of 300 room is only 200, so max keeps them at 100 and 300 and the
    // list scrolls sideways. Without stretching columns wanted is 0, but the division is then not
    // reached.
    const std::vector<ListColumn>& columns = GetLayout().columns;
    int room = viewport()->width();
    int wanted = 0;
    for (int column = 0; column < std::ssize(columns); ++column) {
        if (columns[column].stretches)
            wanted += columns[column].width;
        else
            room -= columnWidth(column);
    }
    for (int column = 0; column < std::ssize(columns); ++column)
        if (columns[column].stretches)
            setColumnWidth(column, columns[column].width * std::max(room, wanted) / wanted);
}

void CTreeListCtrl::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    FitColumns();
}

QModelIndex CTreeListCtrl::FindShownRow(const std::function<bool(const QModelIndex&)>& matches) const
{
    // Calls matches once for each row from the top until it answers true; several callers rely on
    // this to count. indexBelow passes over the children of collapsed rows and ends with an
    // invalid index.
    QModelIndex row = m_model->index(0, 0);
    while (row.isValid() && !matches(row))
        row = indexBelow(row);
    return row;
}

QModelIndex CTreeListCtrl::FindAnyRow(const std::function<bool(const QModelIndex&)>& matches,
                                      const QModelIndex& parent) const
{
    for (int position = 0; position < m_model->rowCount(parent); ++position) {
        const QModelIndex row = m_model->index(position, 0, parent);
        // Tests a row before its children, so the topmost match wins.
        if (const QModelIndex found = matches(row) ? row : FindAnyRow(matches, row); found.isValid())
            return found;
    }
    return {};
}

QModelIndex CTreeListCtrl::RowIndex(int row) const
{
    // All rows of a flat list are top-level, so the position is the row number and no walk is
    // needed.
    if (GetLayout().treeColumn < 0)
        return m_model->index(row, 0);
    // For row 2 the predicate sees 2, 1 and 0 and stops at the third shown row; a number past the
    // end gives an invalid index.
    return FindShownRow([&](const QModelIndex&) { return row-- == 0; });
}

int CTreeListCtrl::GetTotalRowCount() const
{
    int count = 0;
    // The condition is never true, so the walk visits all shown rows and leaves their number in
    // count.
    FindShownRow([&](const QModelIndex&) { return ++count < 0; });
    return count;
}

IListDataSource* CTreeListCtrl::GetItem(int row) const
{
    const QModelIndex index = RowIndex(row);
    // The pointer is borrowed, and the caller should not keep it beyond the next SetDataSource or
    // UpdateList.
    return index.isValid() ? m_model->GetSource(index).get() : nullptr;
}

QModelIndex CTreeListCtrl::GetCellIndex(int row, const CString& columnKey) const
{
    return RowIndex(row).siblingAtColumn(GetLayout().FindColumn(columnKey));
}

QModelIndex CTreeListCtrl::SelectedRow() const
{
    // The current row can be unselected, for instance after a Ctrl+click on it; then the first
    // selected row counts, or an invalid index if there is none.
    if (selectionModel()->isSelected(currentIndex()))
        return currentIndex().siblingAtColumn(0);
    return selectionModel()->selectedRows().value(0);
}

int CTreeListCtrl::GetSelectedIndex() const
{
    const QModelIndex selected = SelectedRow();
    int row = -1;
    // The comma counts the row before the comparison, so the first row gives 0. A selected row
    // inside a collapsed branch is not met and gives -1.
    return FindShownRow([&](const QModelIndex& index) { return ++row, index == selected; }).isValid() ? row : -1;
}

IListDataSource* CTreeListCtrl::GetSelectedItem() const
{
    const QModelIndex selected = SelectedRow();
    return selected.isValid() ? m_model->GetSource(selected).get() : nullptr;
}

KNode* CTreeListCtrl::GetSelectedNode() const
{
    // Null both when nothing is selected and when the source is of another type.
    const auto* source = dynamic_cast<CCommonDataSource*>(GetSelectedItem());
    return source ? source->GetCurNode() : nullptr;
}

bool CTreeListCtrl::SetFocusItem(int row)
{
    return Focus(RowIndex(row == kLastRow ? GetTotalRowCount() - 1 : row));
}

bool CTreeListCtrl::SetFocusItemByKey(const void* key)
{
    return Focus(FindAnyRow([&](const QModelIndex& row) { return m_model->GetKey(row) == key; }, {}));
}

bool CTreeListCtrl::SetFocusItemByCString(const CString& text)
{
    const auto hasText = [&](const QModelIndex& row) {
        return std::ranges::any_of(GetLayout().columns, [&](const ListColumn& column) {
            // The whole text of a cell has to match, in any column; row.row() is the position
            // within the parent, not the shown row number.
            return m_model->GetSource(row)->GetCellText({column.key, row.row()}) == text;
        });
    };
    return Focus(FindAnyRow(hasText, {}));
}

bool CTreeListCtrl::Focus(const QModelIndex& row)
{
    if (!row.isValid())
        return false;
    // Comes after the check, so a search without a result leaves an open edit alone.
    CancelEdit();
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The row may lie in a collapsed branch, as FindAnyRow searches there too; scrollTo opens its
    // parents.
    scrollTo(row);
    // Sent even if the row was already the current one.
    emit SelectionChanged();
    emit RowSelected({});
    return true;
}
