// Showing and reporting the findings of a large package in which every object is faulty. Targets: opening the dialog
// with its attribute tab, and writing the report, each take at most as long as the check, and at most 5 times what the
// package of a quarter of the size takes.
#include "bench/measure.h"
#include "check_engine/data_check_manage.h"
#include "check_ui/line/sd_data_check_dlg.h"
#include "check_ui/report/create_report_thread2.h"
#include "check_ui/station/bd_data_check_dlg.h"
#include "host/business/host_services.h"
#include "host/common_tools/controls/tab_container.h"
#include "tests/support/checked_sample.h"
#include "tests/support/loaded_package.h"
#include "tests/support/packages/sample_packages.h"
#include "tests/support/sandbox.h"

using namespace test_support;

namespace {

struct Times
{
    double check = 0;
    double dialog = 0;
    double report = 0;
};

void OpenAttributeTab(GimRootType kind)
{
    constexpr int kAttributeTab = 4;
    const std::unique_ptr<CDataCheckDlg> dialog(
        kind == GimRootType::Line ? static_cast<CDataCheckDlg*>(new CSDDataCheckDlg) : new CBDDataCheckDlg);
    dialog->findChild<CTabContainer*>("modules")->SetCurSel(kAttributeTab);
    dialog->grab();
}

void WriteReport(GimRootType kind, const IGim& item)
{
    CCreateReportThread2 report({NewTestFolder() + u"report.docx"_s, kind}, item);
    report.run();
    if (!report.IsWritten())
        qFatal("%s", qUtf8Printable(report.GetStatus().Reason()));
}

Times Time(GimRootType kind, SampleSize size)
{
    const SampleOptions options{Defects::Everywhere, size};
    const IGim& item = OpenAndLoad(kind == GimRootType::Line ? MakeSampleLine(options) : MakeSampleSubstation(options));
    CDataCheckManage& store = CDataCheckManage::GetInstance();

    // New results in every round, so that the dialog never finds them copied already.
    Times best{INFINITY, INFINITY, INFINITY};
    for (int round = 0; round < 5; ++round) {
        const auto check = [&] { store.SetResults(&item, CheckSample(kind, item.GetPath()).modules); };
        best.check = std::min(best.check, Seconds(check, 1));
        best.dialog = std::min(best.dialog, Seconds([&] { OpenAttributeTab(kind); }, 1));
        best.report = std::min(best.report, Seconds([&] { WriteReport(kind, item); }, 1));
    }
    return best;
}

void Measure(const std::string& name, GimRootType kind)
{
    const Times quarter = Time(kind, SampleSize::Quarter);
    const Times large = Time(kind, SampleSize::Large);
    Report(name + "_dialog_seconds", large.dialog);
    Report(name + "_dialog_vs_check", large.dialog / large.check);
    Report(name + "_dialog_vs_quarter", large.dialog / quarter.dialog);
    Report(name + "_report_seconds", large.report);
    Report(name + "_report_vs_check", large.report / large.check);
    Report(name + "_report_vs_quarter", large.report / quarter.report);
}

} // namespace

int main(int argc, char** argv)
{
    const Sandbox sandbox(argc, argv);
    RegisterHostServices();
    Measure("faulty_line", GimRootType::Line);
    Measure("faulty_substation", GimRootType::Substation);
}
