// Binding a list and showing its first page must cost little more for 100,000 rows than for 1,000.
#include "bench/measure.h"
#include "host/common_tools/controls/common_data_source.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "tests/support/sandbox.h"

namespace {

double SecondsToShow(int rows)
{
    KNode root;
    for (int row = 0; row < rows; ++row)
        root.InsertNode(KNode::kAppend, 0)->SetData(u"名称"_s, u"杆塔%1"_s.arg(row));

    CTreeListCtrl list(u"list"_s);
    list.SetLayout({.columns = {{.key = u"序号"_s}, {.key = u"名称"_s}}});
    list.resize(800, 600);
    list.show();
    const auto show = [&] {
        list.SetDataSource(std::make_unique<CCommonDataSource>(&root));
        list.grab();
    };
    return Seconds(show, 7);
}

} // namespace

int main(int argc, char** argv)
{
    const Sandbox sandbox(argc, argv);
    Report("list_100000_over_1000_rows", SecondsToShow(100'000) / SecondsToShow(1'000));
}
