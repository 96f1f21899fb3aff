// What the model tree of a large package costs, against opening that package and against one a quarter of its size.
#include "bench/measure.h"
#include "host/business/solution/solution_manager_service.h"
#include "panels/model_tree/model_struct_tab_dlg.h"
#include "tests/support/loaded_package.h"
#include "tests/support/packages/sample_packages.h"
#include "tests/support/sandbox.h"
#include "tests/support/user_input.h"

using namespace test_support;

namespace {

struct Times
{
    double open = std::numeric_limits<double>::infinity();
    // Copies the infinity of the member above, so that the first measured time wins each minimum.
    // Members are initialised in the order of declaration, so open has to stay first.
    double tree = open;
    double search = open;
};

/// The best of three. Each run loads the package anew, because families are read on first use.
Times Time(const CPackageBuilder& package, const CString& searchText)
{
    constexpr int kDeepestLevel = 4;
    const CProject& project = *OpenAndLoad(package).GetProject();
    // Each run reopens the solution from this name, folder and type, so its item starts out
    // unloaded.
    const SolutionInfo info{{}, project.GetFolder(), {{project.GetName(), project.GetFolder(), project.GetType()}}};
    const auto keepBest = [](double& best, const auto& work) { best = std::min(best, Seconds(work, 1)); };

    Times times;
    for (int run = 0; run < 3; ++run) {
        IGim& item = *(*ISolutionManagerService::Find()->OpenSolution(info))->GetGims().front();
        // Only loading the item counts as opening; finding and opening the solution above stays
        // off the clock.
        keepBest(times.open, [&] { LoadItem(item); });

        CModelStructTabDlg page;
        page.resize(310, 800);
        page.show();
        page.ApplyExpandLevel(kDeepestLevel);
        // The page is shown and its expand level set before the clock starts, so this times a
        // rebuild at that level. The grab paints the page at once, which adds the cost of drawing
        // the rows.
        keepBest(times.tree, [&] {
            page.RebuildTree({});
            page.grab();
        });
        Type(page, "searchText", searchText);
        keepBest(times.search, [&] {
            Press(page, "search");
            page.grab();
        });
    }
    ISolutionManagerService::Find()->CloseSolution();
    return times;
}

// Both packages go through the same steps, so their ratio shows how the cost grows: 2 s against
// 0.5 s gives 4, which is growth in step with the size, and a clearly higher figure means that it
// grows faster.
void Measure(const std::string& name, CPackageBuilder (*make)(const SampleOptions&), const CString& searchText)
{
    const Times large = Time(make({.size = SampleSize::Large}), searchText);
    const Times quarter = Time(make({.size = SampleSize::Quarter}), searchText);
    Report("tree_" + name + "_over_open", large.tree / large.open);
    Report("tree_" + name + "_over_quarter", large.tree / quarter.tree);
    Report("search_" + name + "_over_open", large.search / large.open);
    Report("search_" + name + "_over_quarter", large.search / quarter.search);
}

} // namespace

int main(int argc, char** argv)
{
    const Sandbox sandbox(argc, argv);
    Measure("line", MakeSampleLine, u"N"_s);
    Measure("substation", MakeSampleSubstation, u"GS"_s);
}
