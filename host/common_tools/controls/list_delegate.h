// Draws the cells of a CTreeListCtrl and makes their editors. It stores nothing: the control decides what becomes of
// an edit.
#pragma once

#include "host/common_tools/controls/list_data_source.h"

#include <QStyledItemDelegate>

class QComboBox;
class QTreeView;

class CListDelegate : public QStyledItemDelegate
{
public:
    explicit CListDelegate(QTreeView* view);

    /// Says which editor the next createEditor makes.
    void PrepareEditor(const CellData& cell, QStringList choices);
    /// The text that the last editor committed; nothing when it was cancelled.
    std::optional<CString> TakeCommittedText() { return std::exchange(m_committed, std::nullopt); }

    QRect CheckBoxRect(QStyleOptionViewItem option, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override;
    void setEditorData(QWidget*, const QModelIndex&) const override {} // a repaint must not undo typing
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override;

private:
    QWidget* CreateNumberEditor(QWidget* parent, const CString& text) const;
    QWidget* CreateDateEditor(QWidget* parent, const CString& text) const;
    QWidget* CreateChoiceEditor(QWidget* parent, const CString& text) const;
    QWidget* CreateTreeEditor(QWidget* parent, const CString& text) const;
    /// Picking an item ends the edit.
    void CommitOnPick(QComboBox* box) const;
    std::optional<CString> EditedText(QWidget* editor) const;

    QTreeView* m_view;
    CellEditor m_editor = CellEditor::None;
    QStringList m_choices;
    EditorOptions m_options;
    mutable std::optional<CString> m_committed;
};
