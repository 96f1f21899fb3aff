#include "host/common_tools/controls/list_model.h"

#include "host/common_tools/controls/cell_tool_tip.h"

// An index points at its parent's Row, so that making one costs nothing.
struct CListModel::Row
{
    Row(std::shared_ptr<IListDataSource> rowSource, Row* parent, int position)
        : source(std::move(rowSource)), key(source ? source->GetKey() : nullptr), parent(parent), position(position)
    {
    }

    int Count()
    {
        if (!std::exchange(counted, true) && source)
            children.resize(size_t(source->GetCount()));
        return int(children.size());
    }

    Row& Child(int index)
    {
        if (!children[index])
            children[index] = std::make_unique<Row>(source->GetItem(index), this, index);
        return *children[index];
    }

    std::shared_ptr<IListDataSource> source;
    const void* key;
    Row* parent;
    int position;
    bool counted = false;
    std::vector<std::unique_ptr<Row>> children;
};

CListModel::CListModel(QObject* parent) : QAbstractItemModel(parent), m_root(std::make_unique<Row>(nullptr, nullptr, 0))
{
}

CListModel::~CListModel() = default;

void CListModel::SetLayout(ListLayout layout)
{
    beginResetModel();
    m_layout = std::move(layout);
    endResetModel();
}

void CListModel::SetSource(std::shared_ptr<IListDataSource> source)
{
    beginResetModel();
    m_root = std::make_unique<Row>(std::move(source), nullptr, 0);
    endResetModel();
}

CListModel::Row& CListModel::RowAt(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<Row*>(index.internalPointer())->Child(index.row()) : *m_root;
}

std::shared_ptr<IListDataSource> CListModel::GetSource(const QModelIndex& index) const
{
    return RowAt(index).source;
}

const void* CListModel::GetKey(const QModelIndex& index) const
{
    return RowAt(index).key;
}

ListCell CListModel::GetCell(const QModelIndex& index) const
{
    return {m_layout.columns[index.column()].key, index.row()};
}

CellData CListModel::GetCellData(const QModelIndex& index) const
{
    const ListColumn& column = m_layout.columns[index.column()];
    CellData cell{.editor = column.editor, .choices = column.choices, .options = column.options};
    RowAt(index).source->GetCellData(GetCell(index), cell);
    return cell;
}

QModelIndex CListModel::index(int row, int column, const QModelIndex& parent) const
{
    const bool exists = row >= 0 && row < rowCount(parent) && column >= 0 && column < columnCount();
    return exists ? createIndex(row, column, &RowAt(parent)) : QModelIndex();
}

QModelIndex CListModel::parent(const QModelIndex& child) const
{
    const auto* row = static_cast<Row*>(child.internalPointer());
    return row && row->parent ? createIndex(row->position, 0, row->parent) : QModelIndex();
}

int CListModel::rowCount(const QModelIndex& parent) const
{
    if (m_layout.columns.empty() || parent.column() > 0 || (parent.isValid() && m_layout.treeColumn < 0))
        return 0;
    return RowAt(parent).Count();
}

int CListModel::columnCount(const QModelIndex&) const
{
    return int(m_layout.columns.size());
}

Qt::ItemFlags CListModel::flags(const QModelIndex&) const
{
    // Whether a cell can be edited is decided when its editor is asked for; asking here would make every source.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant CListModel::data(const QModelIndex& index, int role) const
{
    QModelRoleData value(role);
    multiData(index, value);
    return value.data();
}

void CListModel::multiData(const QModelIndex& index, QModelRoleDataSpan roles) const
{
    if (!index.isValid())
        return;
    const CString text = RowAt(index).source->GetCellText(GetCell(index));
    const CellData cell = GetCellData(index);
    for (QModelRoleData& role : roles)
        role.data() = RoleValue(role.role(), m_layout.columns[index.column()], text, cell);
}

QVariant CListModel::RoleValue(int role, const ListColumn& column, const CString& text, const CellData& cell) const
{
    constexpr qsizetype kLongestShownText = 2000; // merged findings can name thousands of files
    const bool textIsState = column.editor == CellEditor::CheckBox || cell.editor == CellEditor::CheckBox;
    switch (role) {
    case Qt::EditRole:
        return text;
    case Qt::DisplayRole:
        if (textIsState)
            return {};
        return m_layout.wrapsWords ? text.left(kLongestShownText).remove(u'\r')
                                   : text.left(kLongestShownText).simplified();
    case Qt::ToolTipRole:
        if (textIsState || text.isEmpty())
            return {};
        return CellToolTip(text.left(kLongestShownText));
    case Qt::CheckStateRole:
        if (cell.check)
            return *cell.check;
        return cell.editor == CellEditor::CheckBox ? QVariant(text == u"1" ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::DecorationRole:
        if (const QIcon icon = m_images.value(cell.image, cell.icon); !icon.isNull())
            return icon;
        return {};
    case Qt::ForegroundRole:
        return cell.color.isValid() ? QVariant(cell.color) : QVariant();
    case Qt::BackgroundRole:
        return cell.background.isValid() ? QVariant(cell.background) : QVariant();
    case Qt::TextAlignmentRole:
        return int(column.alignment | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant CListModel::headerData(int section, Qt::Orientation, int role) const
{
    if (section < 0 || section >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(m_layout.columns[section].alignment | Qt::AlignVCenter);
    return role == Qt::DisplayRole ? QVariant(m_layout.columns[section].title) : QVariant();
}
