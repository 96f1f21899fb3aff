/*
 * Exports or copies a package inside a progress run and returns the status of that work.
 */
#include "library/save_gim.h"

#include "host/common_tools/threads/progress_agent.h"
#include "host/framework/bundle_context.h"
#include "host/gim/gim_services.h"

namespace {

toolkit::Status WhileUserWaits(const std::function<toolkit::Status()>& save)
{
    toolkit::Status saved;
    // The task writes its status into a local, so Run must not return before the task has ended.
    CProgressAgent::Run(u"正在保存GIM文件，请稍后..."_s, [&] { saved = save(); });
    return saved;
}

} // namespace

toolkit::Status SaveGim(const IProject& package, const CString& path)
{
    const auto exporter =
        sof::framework::CBundleContext::Instance().GetService<IGIMExportService>(IGIMExportService::kName);
    // Checked before the progress run begins, so a missing service is reported at once.
    if (!exporter)
        return toolkit::Failure{u"GIM导出服务不可用！"_s};
    return WhileUserWaits([&] { return exporter->Export(path, package); });
}

toolkit::Status CopyGim(const IProject& package, const CString& path)
{
    return WhileUserWaits([&] { return toolkit::CopyFile(package.GetPath(), path); });
}
