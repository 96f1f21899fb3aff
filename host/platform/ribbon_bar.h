// The ribbon: categories of command buttons, read from a file of the installation. A command that is not registered
// has no button.
#pragma once

#include "host/toolkit/result.h"

#include <QTabWidget>

namespace qmr::platform {

class CRibbonBar : public QTabWidget
{
    Q_OBJECT

public:
    CRibbonBar();

    /// Afterwards only the first category is shown.
    toolkit::Status Load(const CString& path);

    /// Shows exactly these categories and makes one of them the active one.
    void ShowCategories(const QStringList& names, const CString& active);
    void ShowOnlyFirstCategory() { ShowCategories({tabText(0)}, tabText(0)); }
    QStringList GetShownCategories() const;

private:
    void ShowRegisteredCommands();
};

} // namespace qmr::platform
