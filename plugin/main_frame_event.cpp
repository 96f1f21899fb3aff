#include "plugin/main_frame_event.h"

#include "host/common_tools/windows/base_dialog.h"
#include "host/common_tools/windows/def_image.h"
#include "host/platform/main_frame.h"

void CMainFrameEvent::OnMainFrameCreated()
{
    CMainFrame& frame = *CFrameManager::GetMainFrame();
    frame.setWindowIcon(CDefImage::LoadSysIcon());
    frame.setWindowTitle(u"Marvindo"_s);
}

void CMainFrameEvent::OnViewCreated(int) {}

bool CMainFrameEvent::OnFrameClosing()
{
    return CDlgMgrTool::CloseDialog();
}

void CMainFrameEvent::OnFrameClose()
{
    OnFrameClosing();
}
