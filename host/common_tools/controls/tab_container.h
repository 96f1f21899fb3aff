// Tabs over pages. Several tabs may show one page, and the owner may refuse a change of tab.
#pragma once

#include "host/toolkit/text.h"

#include <QWidget>

#include <functional>

class QStackedWidget;
class QTabBar;

class CTabContainer : public QWidget
{
    Q_OBJECT

public:
    enum class TabPosition { Top, Bottom };

    explicit CTabContainer(const CString& objectName, TabPosition position = TabPosition::Top);

    /// Appends a tab; the container becomes the page's parent.
    void InsertItem(const CString& text, QWidget* page);
    /// When the current tab is hidden, a neighbour takes its place.
    void ShowItem(int index, bool show);
    /// Of the tabs' texts alone; the pages keep theirs.
    void SetTabFont(const QFont& font);

    int GetCurSel() const { return m_current; }
    CString GetCurText() const;
    /// Changes the tab as a click would, with the question and the signal.
    void SetCurSel(int index);
    /// The same without the question.
    void SelectTab(int index);

    /// Asked while the old tab is still current; false keeps it.
    void SetChangeGuard(std::function<bool()> mayChange) { m_mayChange = std::move(mayChange); }

signals:
    void TabChanged(int index);

private:
    void ShowTab(int index);

    QTabBar* m_tabs;
    QStackedWidget* m_stack;
    QList<QWidget*> m_pages;
    int m_current = -1;
    std::function<bool()> m_mayChange;
};
