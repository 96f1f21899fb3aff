/*
 * Registers what the host offers: services in the bundle context or by functions of their own, and
 * two commands by name. The commands look up their service when they run, so they hold no pointer
 * that a later registration would leave behind.
 */
#include "host/business/host_services.h"

#include "host/business/online/parse_url_service.h"
#include "host/business/solution/solution_manager_service.h"
#include "host/business/solution/solution_tools.h"
#include "host/business/update_services.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/gim/geometry/geometry_convert_service.h"
#include "host/gim/gim_services.h"
#include "host/gis_view/view_attributes_service.h"
#include "host/platform/comand_base.h"
#include "host/platform/frame_manager.h"

namespace {

class CCloseProjectCmd final : public CComandBase
{
    void Execute() override
    {
        // The command closes nothing itself: it sends the frame's close event and leaves the work
        // to the listeners. The solution service must be registered by then.
        if (ISolutionManagerService::Find()->GetCurSolution())
            CFrameManager::SendFrameClose();
        else
            ShowMessage(u"当前没有打开的项目或工程！"_s);
    }
};

class CProjListCmd final : public CComandBase
{
    void Execute() override
    {
        // The project list opens only when CheckGims agrees; otherwise the command ends here.
        if (CBusinessCommonTools::CheckGims())
            CallService(&IUpdateProjList::ShowProjList);
    }
};

} // namespace

void RegisterHostServices()
{
    RegisterGimServices(sof::framework::CBundleContext::Instance());
    service::RegisterGeometryConvertService(sof::framework::CBundleContext::Instance());
    RegisterViewAttributesService(sof::framework::CBundleContext::Instance());
    RegisterSolutionManagerService();
    RegisterParseUrlService();
    RegisterCommand<CCloseProjectCmd>(u"CMD_CLOSEPROJECT"_s);
    RegisterCommand<CProjListCmd>(u"CMD_PROJLIST"_s);
}
