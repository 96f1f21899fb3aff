// The lazy item model behind CTreeListCtrl: a row's source is made when the view first asks about that row.
#pragma once

#include "host/common_tools/controls/list_layout.h"

#include <QAbstractItemModel>

class CListModel : public QAbstractItemModel
{
public:
    explicit CListModel(QObject* parent);
    ~CListModel() override;

    const ListLayout& GetLayout() const { return m_layout; }
    void SetLayout(ListLayout layout);
    void SetImageList(QList<QIcon> images) { m_images = std::move(images); }

    /// Forgets every row. A source lives on while somebody still holds it, so it may be replaced from within itself.
    void SetSource(std::shared_ptr<IListDataSource> source);
    std::shared_ptr<IListDataSource> GetSource(const QModelIndex& index) const;
    /// The key that the row had when its source was made; reading it touches nothing that may have been deleted.
    const void* GetKey(const QModelIndex& index) const;

    ListCell GetCell(const QModelIndex& index) const;
    CellData GetCellData(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void multiData(const QModelIndex& index, QModelRoleDataSpan roles) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row;
    Row& RowAt(const QModelIndex& index) const;
    QVariant RoleValue(int role, const ListColumn& column, const CString& text, const CellData& cell) const;

    ListLayout m_layout;
    QList<QIcon> m_images;
    std::unique_ptr<Row> m_root;
};
