#include "host/common_tools/controls/tree_combo_box.h"

#include "host/toolkit/xml_document.h"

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
        option->rect.adjust(level * kIndent, 0, 0, 0);
    }
};

} // namespace

CTreeComboBox::CTreeComboBox(const CString& objectName, QWidget* parent) : QComboBox(parent)
{
    setObjectName(objectName);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setStyleSheet(u"QComboBox { combobox-popup: 0; }"_s); // the style's own popup is as tall as the screen
    setMaxVisibleItems(kVisibleItems);
    setItemDelegate(new CLevelDelegate(this));
}

toolkit::Status CTreeComboBox::LoadXmlData(const CString& path)
{
    clear();
    toolkit::CXmlDocument document;
    const toolkit::Status loaded = document.LoadFile(path);
    AddItems(*document.GetRoot(), 0);
    setCurrentIndex(-1);
    return loaded;
}

void CTreeComboBox::showPopup()
{
    emit AboutToDropDown();
    QComboBox::showPopup();
}

void CTreeComboBox::AddItems(const toolkit::CXmlElement& parent, int level)
{
    for (const toolkit::CXmlElement* item : parent.GetChildren()) {
        addItem(item->GetAttribute(kName), item->GetAttribute(kData));
        setItemData(count() - 1, level, kLevelRole);
        AddItems(*item, level + 1);
    }
}
