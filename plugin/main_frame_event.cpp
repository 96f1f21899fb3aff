#include "plugin/main_frame_event.h"

#include "host/common_tools/windows/base_dialog.h"
#include "host/common_tools/windows/def_image.h"
#include "host/gis_view/view_attributes_service.h"
#include "host/platform/main_frame.h"
#include "plugin/brindlex_plugin.h"

void CMainFrameEvent::OnMainFrameCreated()
{
    CMainFrame& frame = *CFrameManager::GetMainFrame();
    frame.setWindowIcon(CDefImage::LoadSysIcon());
    frame.setWindowTitle(u"Marvindo"_s);
}

void CMainFrameEvent::OnViewCreated(IOsgViewPort& view)
{
    if (const auto service = CBrindlexPlugin::GetService<IViewAttributesService>(IViewAttributesService::kName))
        service->SetAttribute(view, IViewAttributesService::kShading, IViewAttributesService::kShaded);
}

bool CMainFrameEvent::OnFrameClosing()
{
    return CDlgMgrTool::CloseDialog();
}

void CMainFrameEvent::OnFrameClose()
{
    OnFrameClosing();
}
