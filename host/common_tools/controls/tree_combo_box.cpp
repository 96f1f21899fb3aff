/*
 * Presents a tree in a plain combo box by flattening it: AddItems walks the XML elements depth
 * first and stores an item's depth in kLevelRole, from which the delegate derives indent and
 * weight. In check mode the ticks live in the items' check state, the event filter toggles them,
 * and paintEvent draws their joined names in place of the current item. The mode has to be set
 * before the items are added for them to get boxes at once.
 */
#include "host/common_tools/controls/tree_combo_box.h"

#include "host/toolkit/xml_document.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kVisibleItems = 12;
constexpr int kIndent = 20;
constexpr int kRowPadding = 4;

class CLevelDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, kRowPadding);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int level = index.data(kLevelRole).toInt();
        option->font.setBold(level == 0);
        // Moves the whole content, tick box included: an item of level 2 starts 40 pixels further
        // right.
        option->rect.adjust(level * kIndent, 0, 0, 0);
    }
};

} // namespace

CTreeComboBox::CTreeComboBox(const CString& objectName, QWidget* parent) : QComboBox(parent)
{
    setObjectName(objectName);
    // The box does not grow with its longest item.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setStyleSheet(u"QComboBox { combobox-popup: 0; }"_s); // the style's own popup is as tall as the screen
    // Qt ignores this limit while the style uses its own popup, so it depends on the style sheet
    // above.
    setMaxVisibleItems(kVisibleItems);
    setItemDelegate(new CLevelDelegate(this));
}

toolkit::Status CTreeComboBox::LoadXmlData(const CString& path)
{
    clear();
    toolkit::CXmlDocument document;
    const toolkit::Status loaded = document.LoadFile(path);
    AddItems(*document.GetRoot(), 0);
    // A combo box selects the first item added to an empty list by itself.
    setCurrentIndex(-1);
    return loaded;
}

void CTreeComboBox::SetItems(const QStringList& names)
{
    clear();
    // The name serves as data too, so GetCurrentSelData answers the name for such a list.
    for (const CString& name : names)
        AddItem(name, name, 0);
    setCurrentIndex(-1);
}

toolkit::Result<QStringList> CTreeComboBox::ReadNames(const CString& path)
{
    toolkit::CXmlDocument document;
    if (const toolkit::Status loaded = document.LoadFile(path); !loaded)
        return loaded.Error();
    QStringList names;
    // A std::function, since the lambda calls itself. It lists a parent before its children, the
    // same order as AddItems; the root itself is not listed.
    const std::function<void(const toolkit::CXmlElement&)> collect = [&](const toolkit::CXmlElement& parent) {
        for (const toolkit::CXmlElement* item : parent.GetChildren()) {
            names.append(item->GetAttribute(kName));
            collect(*item);
        }
    };
    collect(*document.GetRoot());
    return names;
}

void CTreeComboBox::SetCheckMode(bool checks)
{
    m_checks = checks;
    // Installed after the popup's own filter and therefore asked first, which lets it take the
    // release away. Switching the mode off leaves it in place, where the test of m_checks makes it
    // idle.
    view()->viewport()->installEventFilter(this);
}

QStringList CTreeComboBox::GetCheckedNames() const
{
    QStringList names;
    for (int item = 0; item < count(); ++item)
        if (itemData(item, Qt::CheckStateRole) == Qt::Checked)
            names.append(itemText(item));
    return names;
}

void CTreeComboBox::SetCheckedNames(const QStringList& names)
{
    // Matches by shown text, so items of the same name are ticked together and names not in the
    // list are ignored. Items added before check mode get their box here.
    for (int item = 0; item < count(); ++item)
        setItemData(item, names.contains(itemText(item)) ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    update();
}

CString CTreeComboBox::GetCheckedText() const
{
    return GetCheckedNames().join(m_separator);
}

// A click in check mode ticks the item and leaves the list open.
bool CTreeComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // The release is what makes the popup choose an item and close, so this is the event to catch.
    if (!m_checks || watched != view()->viewport() || event->type() != QEvent::MouseButtonRelease)
        return QComboBox::eventFilter(watched, event);
    const QModelIndex item = view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (item.isValid()) {
        const bool checked = item.data(Qt::CheckStateRole) == Qt::Checked;
        model()->setData(item, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        // The current index has not changed, so nothing else would repaint the box with the new
        // names.
        update();
    }
    // Swallowed beside the items as well, so the list stays open there too.
    return true;
}

void CTreeComboBox::paintEvent(QPaintEvent* event)
{
    if (!m_checks)
        return QComboBox::paintEvent(event);
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The ticked names replace the current item's text; with "A" and "C" ticked and the default
    // separator the box reads "A,C".
    option.currentText = GetCheckedText();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void CTreeComboBox::showPopup()
{
    // Comes before the popup opens, so a connected owner can still fill the list.
    emit AboutToDropDown();
    QComboBox::showPopup();
}

void CTreeComboBox::AddItems(const toolkit::CXmlElement& parent, int level)
{
    // An element is followed directly by its descendants: A holding B, then D, gives A at level 0,
    // B at 1 and D at 0.
    for (const toolkit::CXmlElement* item : parent.GetChildren()) {
        AddItem(item->GetAttribute(kName), item->GetAttribute(kData), level);
        AddItems(*item, level + 1);
    }
}

void CTreeComboBox::AddItem(const CString& name, const CString& data, int level)
{
    addItem(name, data);
    // addItem appends, so the last item is the new one.
    setItemData(count() - 1, level, kLevelRole);
    if (m_checks)
        setItemData(count() - 1, Qt::Unchecked, Qt::CheckStateRole);
}
