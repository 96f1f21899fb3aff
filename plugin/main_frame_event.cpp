/*
 * Ties the plug-in to the life of the main frame: it gives the new frame its icon and title, lets
 * the current edition finish its start, sets the shading of new views, and closes the open
 * solution along with the frame.
 */
#include "plugin/main_frame_event.h"

#include "host/common_tools/windows/def_image.h"
#include "host/gis_view/view_attributes_service.h"
#include "host/platform/main_frame.h"
#include "plugin/brindlex_plugin.h"
#include "plugin/projects/solution_closing.h"
#include "plugin/start/app_start_impl_gq.h"

void CMainFrameEvent::OnMainFrameCreated()
{
    CMainFrame& frame = *CFrameManager::GetMainFrame();
    frame.setWindowIcon(CDefImage::LoadSysIcon());
    frame.setWindowTitle(u"Marvindo"_s);
    if (IAppStartInterface* edition = RequireAppStartService()) {
        edition->OnFrameReady();
        // Marked only after OnFrameReady has run, and not at all without an edition.
        MarkLaunchBlockTaken();
    }
}

void CMainFrameEvent::OnViewCreated(IOsgViewPort& view)
{
    if (const auto service = CBrindlexPlugin::GetService<IViewAttributesService>(IViewAttributesService::kName))
        service->SetAttribute(view, IViewAttributesService::kShading, IViewAttributesService::kShaded);
}

bool CMainFrameEvent::OnFrameClosing()
{
    return CloseOpenSolution();
}

void CMainFrameEvent::OnFrameClose()
{
    // There is no way to answer the host here, so the result that OnFrameClosing passes on is
    // ignored.
    CloseOpenSolution();
}
