#include "tests/support/app_driver.h"

#include "host/platform/ribbon_bar.h"
#include "plugin/entry.h"

#include <QToolButton>

AppDriver::AppDriver()
{
    EXPECT_TRUE(Succeeds(m_application.Start(createObject)));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
}

void AppDriver::RunCommand(const CString& id)
{
    auto& ribbon = Frame().GetRibbonBar();
    for (int index = ribbon.count() - 1; index >= 0; --index)
        if (!ribbon.currentWidget()->findChild<QToolButton*>(id) && ribbon.isTabVisible(index))
            ribbon.setCurrentIndex(index);
    Press(*ribbon.currentWidget(), id);
}
