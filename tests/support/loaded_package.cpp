/*
 * Writes a package into a new folder, opens it as the sole project of a solution, then parses and
 * loads its item. Each step needs the one before, so a failed status is thrown as an exception
 * with its reason.
 */
#include "tests/support/loaded_package.h"

#include "host/business/solution/solution_manager_service.h"
#include "host/business/solution/solution_tools.h"
#include "host/gim/gim_common_tools.h"
#include "host/gim/gim_services.h"
#include "tests/support/sandbox.h"

namespace {

void Require(const toolkit::Status& status)
{
    if (!status)
        throw std::runtime_error(status.Reason().toStdString());
}

} // namespace

void LoadItem(IGim& item)
{
    auto parsed = sof::framework::CBundleContext::Instance()
                      .GetService<IGIMParserService>(IGIMParserService::kName)
                      ->Parse(item.GetPath());
    Require(parsed);
    item.Load(std::move(*parsed));
    // Asks the current solution whether it has several projects, so one must be open by now.
    CBusinessCommonTools::CreateGimText(item, ISolutionManagerService::FindCurSolution()->IsMultiProject());
}

IGim& OpenAndLoad(const test_support::CPackageBuilder& package)
{
    const CString folder = NewTestFolder();
    const CString project = folder + u"示例工程/"_s;
    const CString path = project + u"示例.gim"_s;
    Require(package.Write(path));
    // The kind is read from the written file, so writing comes first; whatever is not a line opens
    // as a new substation.
    const bool line = CBusinessCommonTools::IsTypeProjectGim(path, GimRootType::Line).matches;
    const ProjectType type = line ? ProjectType::OverheadLine : ProjectType::NewSubstation;

    const auto solution =
        ISolutionManagerService::Find()->OpenSolution({u"示例项目"_s, folder, {{u"示例工程"_s, project, type}}});
    Require(solution);
    IGim& item = *(*solution)->GetGims().front();
    LoadItem(item);
    return item;
}
