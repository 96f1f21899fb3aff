/*
 * Offers the packages by name in a combo box whose entries run parallel to the sorted vector.
 */
#include "scoring/assist/line_select_dlg.h"

#include "host/business/solution/gim.h"

#include <QFormLayout>

CLineSelectDlg::CLineSelectDlg(std::vector<IGim*> items)
    : CBaseDialog(u"gimSelect"_s, u"GIM选择"_s), m_items(std::move(items)), m_names(new QComboBox)
{
    // Has to precede the filling of the box, whose index GetSelectedItem uses in this vector.
    // Packages of equal name keep their given order.
    std::ranges::stable_sort(m_items, {}, &IGim::GetName);
    for (const IGim* item : m_items)
        m_names->addItem(item->GetName());
    m_names->setObjectName("gimName");
    m_names->setMinimumWidth(220);

    QPushButton* confirm = CreateButton(u"ok"_s, u"确认"_s, [this] { accept(); });
    confirm->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(u"GIM名称："_s, m_names);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->addLayout(form);
    layout->addWidget(confirm, 0, Qt::AlignRight);
}

IGim* CLineSelectDlg::GetSelectedItem() const
{
    // An empty box has index -1, which the cast would turn into a huge position.
    return m_items.empty() ? nullptr : m_items[size_t(m_names->currentIndex())];
}
