#include "host/common_tools/controls/list_delegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTreeView>

namespace {

constexpr int kRowPadding = 6;
constexpr int kMostWrappedLines = 8;

// Qt puts a lone check box or icon at the left edge whatever the alignment; narrowing the cell centres it.
QStyleOptionViewItem WithCentredMark(QStyleOptionViewItem option)
{
    constexpr int kMarkWidth = 22;
    const bool hasMark =
        option.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration);
    if (hasMark && option.text.isEmpty() && (option.displayAlignment & Qt::AlignHCenter))
        option.rect.setLeft(std::max(option.rect.left(), option.rect.center().x() - kMarkWidth / 2));
    return option;
}

} // namespace

CListDelegate::CListDelegate(QTreeView* view) : QStyledItemDelegate(view), m_view(view) {}

void CListDelegate::PrepareEditor(CellEditor editor, QStringList choices)
{
    m_editor = editor;
    m_choices = std::move(choices);
    m_committed.reset();
}

QRect CListDelegate::CheckBoxRect(QStyleOptionViewItem option, const QModelIndex& index) const
{
    initStyleOption(&option, index);
    option = WithCentredMark(option);
    return m_view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, m_view);
}

void CListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    cell.state &= ~QStyle::State_HasFocus;
    // A red finding stays red when its row is selected.
    cell.palette.setBrush(QPalette::HighlightedText, cell.palette.text());
    m_view->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, m_view);
    cell = WithCentredMark(cell);
    m_view->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, m_view);

    if (!m_view->isHeaderHidden()) {
        painter->setPen(option.palette.color(QPalette::Midlight));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    }
}

QSize CListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int lineHeight = option.fontMetrics.lineSpacing();
    QStyleOptionViewItem cell = option;
    cell.features.setFlag(QStyleOptionViewItem::WrapText, m_view->wordWrap());
    if (m_view->wordWrap()) {
        int width = m_view->columnWidth(index.column());
        if (m_view->rootIsDecorated() && index.column() == m_view->treePosition())
            for (QModelIndex level = index; level.isValid(); level = level.parent())
                width -= m_view->indentation();
        cell.rect = QRect(0, 0, std::max(width, 4 * lineHeight), lineHeight);
    }
    const QSize content = QStyledItemDelegate::sizeHint(cell, index);
    return {content.width(), std::clamp(content.height(), 18, kMostWrappedLines * lineHeight) + kRowPadding};
}

QWidget* CListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const CString text = index.data(Qt::EditRole).toString();
    if (m_editor == CellEditor::Text)
        return new QLineEdit(text, parent);
    if (m_editor == CellEditor::MultiLineText)
        return new QPlainTextEdit(text, parent);
    return CreateChoiceEditor(parent, text);
}

QWidget* CListDelegate::CreateChoiceEditor(QWidget* parent, const CString& text) const
{
    auto* box = new QComboBox(parent);
    box->setEditable(m_editor == CellEditor::TypedChoice);
    box->addItems(m_choices);
    box->setCurrentIndex(int(m_choices.indexOf(text)));
    box->setCurrentText(text);
    // Picking an item is the whole edit.
    auto* self = const_cast<CListDelegate*>(this);
    connect(box, &QComboBox::activated, self, [self, box] {
        emit self->commitData(box);
        emit self->closeEditor(box);
    });
    return box;
}

void CListDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const
{
    if (const auto* line = qobject_cast<QLineEdit*>(editor))
        m_committed = line->text();
    else if (const auto* lines = qobject_cast<QPlainTextEdit*>(editor))
        m_committed = lines->toPlainText();
    else if (const auto* box = qobject_cast<QComboBox*>(editor); box->isEditable() || box->currentIndex() >= 0)
        m_committed = box->currentText();
}

void CListDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    QRect rect = option.rect;
    if (qobject_cast<QPlainTextEdit*>(editor))
        rect.setHeight(std::max(rect.height(), 4 * option.fontMetrics.lineSpacing()));
    editor->setGeometry(rect);
}
