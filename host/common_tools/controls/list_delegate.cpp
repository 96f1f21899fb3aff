#include "host/common_tools/controls/list_delegate.h"

#include "host/common_tools/controls/angle_edit.h"
#include "host/common_tools/controls/tree_combo_box.h"

#include <QCalendarWidget>
#include <QCompleter>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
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

/// The date that it shows at first stands in for an empty cell, or for one written in another form, until the user sets
/// one: by typing, stepping or picking from the calendar, with the mouse or with Enter.
class CDateCellEdit final : public QDateEdit
{
public:
    CDateCellEdit(const QDate& date, const CString& format, QWidget* parent) : QDateEdit(parent), m_shown(date)
    {
        setDisplayFormat(format);
        setCalendarPopup(format.contains(u'd'));
        setDate(date);
        if (QCalendarWidget* calendar = calendarPopup() ? calendarWidget() : nullptr)
            for (const auto picked : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
                connect(calendar, picked, this, &CDateCellEdit::MarkSet);
    }

    // Enter makes the editor report its date as changed even when it is not.
    bool IsSet() const { return m_isSet || date() != m_shown; }
    void stepBy(int steps) override
    {
        MarkSet();
        QDateEdit::stepBy(steps);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!event->text().isEmpty() && event->text().front().isDigit())
            MarkSet();
        QDateEdit::keyPressEvent(event);
    }

private:
    void MarkSet() { m_isSet = true; }

    QDate m_shown;
    bool m_isSet = false;
};

} // namespace

CListDelegate::CListDelegate(QTreeView* view) : QStyledItemDelegate(view), m_view(view) {}

void CListDelegate::PrepareEditor(const CellData& cell, QStringList choices)
{
    m_editor = cell.editor;
    m_choices = std::move(choices);
    m_options = cell.options;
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
    switch (m_editor) {
    case CellEditor::Text:
        return new QLineEdit(text, parent);
    case CellEditor::MultiLineText:
        return new QPlainTextEdit(text, parent);
    case CellEditor::Number:
        return CreateNumberEditor(parent, text);
    case CellEditor::Date:
        return CreateDateEditor(parent, text);
    case CellEditor::Angle:
        return new CAngleEdit(text, parent);
    case CellEditor::TreeChoice:
        return CreateTreeEditor(parent, text);
    default:
        return CreateChoiceEditor(parent, text);
    }
}

// The text as it stands may be no number; what is typed must keep it one.
QWidget* CListDelegate::CreateNumberEditor(QWidget* parent, const CString& text) const
{
    auto* edit = new QLineEdit(text, parent);
    const CString sign = m_options.isSigned ? u"-?"_s : CString();
    const CString fraction = m_options.decimals > 0 ? u"(\\.\\d{0,%1})?"_s.arg(m_options.decimals) : CString();
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(sign + u"\\d*"_s + fraction), edit));
    return edit;
}

QWidget* CListDelegate::CreateDateEditor(QWidget* parent, const CString& text) const
{
    const QDate date = QDate::fromString(text, m_options.dateFormat);
    return new CDateCellEdit(date.isValid() ? date : QDate::currentDate(), m_options.dateFormat, parent);
}

QWidget* CListDelegate::CreateChoiceEditor(QWidget* parent, const CString& text) const
{
    auto* box = new QComboBox(parent);
    box->setEditable(m_editor != CellEditor::Choice);
    box->addItems(m_choices);
    box->setCurrentIndex(int(m_choices.indexOf(text)));
    box->setCurrentText(text);
    if (m_editor == CellEditor::Search) {
        auto* completer = new QCompleter(m_choices, box);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchStartsWith);
        box->setCompleter(completer);
    }
    CommitOnPick(box);
    return box;
}

// The items come from the file where there is one, else from the choices.
QWidget* CListDelegate::CreateTreeEditor(QWidget* parent, const CString& text) const
{
    auto* box = new CTreeComboBox(u"treeChoice"_s, parent);
    box->SetCheckMode(m_options.choosesSeveral);
    box->SetSeparator(m_options.separator);
    if (m_options.itemFile.isEmpty() || !QFileInfo::exists(m_options.itemFile) || !box->LoadXmlData(m_options.itemFile))
        box->SetItems(m_choices);
    if (m_options.choosesSeveral) {
        box->SetCheckedNames(toolkit::CStringToolkit::SplitString(text, m_options.separator));
    } else {
        box->setCurrentIndex(box->findText(text));
        CommitOnPick(box);
    }
    return box;
}

void CListDelegate::CommitOnPick(QComboBox* box) const
{
    auto* self = const_cast<CListDelegate*>(this);
    connect(box, &QComboBox::activated, self, [self, box] {
        emit self->commitData(box);
        emit self->closeEditor(box);
    });
}

void CListDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const
{
    m_committed = EditedText(editor);
}

// Nothing when the editor holds no value of its kind.
std::optional<CString> CListDelegate::EditedText(QWidget* editor) const
{
    switch (m_editor) {
    case CellEditor::Text:
        return static_cast<QLineEdit*>(editor)->text();
    case CellEditor::MultiLineText:
        return static_cast<QPlainTextEdit*>(editor)->toPlainText();
    case CellEditor::Number: {
        const CString text = static_cast<QLineEdit*>(editor)->text();
        return text.isEmpty() || toolkit::ParseNumber(text) ? std::optional(text) : std::nullopt;
    }
    case CellEditor::Date: {
        const auto* edit = static_cast<CDateCellEdit*>(editor);
        return edit->IsSet() ? std::optional(edit->date().toString(edit->displayFormat())) : std::nullopt;
    }
    case CellEditor::Angle:
        return static_cast<CAngleEdit*>(editor)->GetAngleText();
    case CellEditor::TreeChoice:
        if (m_options.choosesSeveral)
            return static_cast<CTreeComboBox*>(editor)->GetCheckedText();
        break;
    default:
        break;
    }
    const auto* box = static_cast<QComboBox*>(editor);
    return box->isEditable() || box->currentIndex() >= 0 ? std::optional(box->currentText()) : std::nullopt;
}

void CListDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    QRect rect = option.rect;
    if (qobject_cast<QPlainTextEdit*>(editor))
        rect.setHeight(std::max(rect.height(), 4 * option.fontMetrics.lineSpacing()));
    editor->setGeometry(rect);
}
