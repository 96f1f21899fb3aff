/*
 * Couples a tab bar to a stack of pages, with m_current as the tab that counts. A click and
 * SetCurSel take the same path: the bar is set back, the guard is asked, and SelectTab then shows
 * the page and emits TabChanged. m_pages has one entry for each tab, so a page shared by several
 * tabs appears in it repeatedly but in the stack once.
 */
#include "host/common_tools/controls/tab_container.h"

#include <QBoxLayout>
#include <QStackedWidget>
#include <QTabBar>

CTabContainer::CTabContainer(const CString& objectName, TabPosition position)
    : m_tabs(new QTabBar), m_stack(new QStackedWidget)
{
    setObjectName(objectName);
    const bool onTop = position == TabPosition::Top;
    m_tabs->setExpanding(false);
    m_tabs->setShape(onTop ? QTabBar::RoundedNorth : QTabBar::RoundedSouth);
    connect(m_tabs, &QTabBar::currentChanged, this, &CTabContainer::SetCurSel);

    auto* layout = new QBoxLayout(onTop ? QBoxLayout::TopToBottom : QBoxLayout::BottomToTop, this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_stack, 1);
}

void CTabContainer::InsertItem(const CString& text, QWidget* page)
{
    if (!m_pages.contains(page))
        m_stack->addWidget(page);
    m_pages.append(page);
    // The first tab added becomes current by itself; unblocked, that would run SetCurSel and emit
    // TabChanged during set-up.
    const QSignalBlocker quiet(m_tabs);
    m_tabs->addTab(text);
    m_current = m_tabs->currentIndex();
}

void CTabContainer::ShowItem(int index, bool show)
{
    m_tabs->setTabVisible(index, show);
}

void CTabContainer::SetTabFont(const QFont& font)
{
    m_tabs->setFont(font);
}

CString CTabContainer::GetCurText() const
{
    return m_tabs->tabText(m_current);
}

void CTabContainer::SetCurSel(int index)
{
    if (index == m_current || index < 0 || index >= m_pages.size())
        return;
    // With tab 0 current and tab 2 clicked, the bar returns to 0 while the guard runs; a refusal
    // then needs no undoing.
    ShowTab(m_current); // a click has already moved the bar
    if (!m_mayChange || m_mayChange())
        SelectTab(index);
}

void CTabContainer::SelectTab(int index)
{
    if (index == m_current || index < 0 || index >= m_pages.size())
        return;
    ShowTab(index);
    emit TabChanged(index);
}

void CTabContainer::ShowTab(int index)
{
    // Moving the bar would otherwise signal currentChanged and ask the guard again.
    const QSignalBlocker quiet(m_tabs);
    m_current = index;
    m_tabs->setCurrentIndex(index);
    m_stack->setCurrentWidget(m_pages[index]);
}
