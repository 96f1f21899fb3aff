/*
 * Grabs the active view's window into a pixmap, then lays itself over that window as a child
 * label; without an active view it stays hidden.
 */
#include "panels/files/shelter_dlg.h"

#include "host/gis_view/gis_common_tool.h"

CShelterDlg::CShelterDlg()
{
    IOsgViewPort* view = CGISCommonTool::GetActiveViewPort();
    if (!view)
        return;
    setPixmap(view->GetWindow()->grab());
    setParent(view->GetWindow());
    setGeometry(parentWidget()->rect());
    show();
    // Paints at once, without waiting for the event loop.
    repaint();
}
