// The buttons in the corner of the 3D view with which a reviewer hides what is in the way, and shows it again.
#pragma once

#include "host/design_file/design_model.h"

#include <QPointer>

class QAction;
class QToolBar;

class CModelHideTool
{
public:
    static CModelHideTool& Instance();

    /// Puts the buttons on the active view, unless they are there.
    void CreateHideModelStaticMenu();
    /// Shows what was hidden and takes the buttons away.
    void RemoveMenu();

private:
    void HideSelected();
    void ShowAll();
    void UpdateButtons();

    QPointer<QToolBar> m_bar;
    QAction* m_hide = nullptr;
    QAction* m_showAll = nullptr;
    NodeList m_hidden;
};
