// From the findings of a large package in which every object is faulty to its scores. Targets: at most as long as the
// check, and at most 5 times the package of a quarter of the size.
#include "bench/measure.h"
#include "check_engine/data_check_manage.h"
#include "scoring/engine/score_card.h"
#include "scoring/engine/score_statistics.h"
#include "scoring/engine/score_table.h"
#include "scoring/library/intell_score_lib_store.h"
#include "tests/support/checked_sample.h"
#include "tests/support/loaded_package.h"
#include "tests/support/packages/sample_packages.h"
#include "tests/support/sandbox.h"

using namespace test_support;

namespace {

struct Times
{
    double check = std::numeric_limits<double>::infinity();
    double scoring = check;
};

void Score(const IGim& item)
{
    const ScoreEvidence evidence = CollectEvidence(item);
    CScoreCard card(item, evidence.kind);
    if (!evidence.results || !card.TakeTable(GetTemplateNames().value(0), card.GetDesignStage()))
        qFatal("nothing to score");
    CAutoScorer(evidence, *CollectScoreNodes(evidence)).AutoScoreTree(*card.GetTable());
}

// The package is loaded anew for each round, because a family is read only on its first use.
void MeasureRound(const CPackageBuilder& package, Times& best)
{
    const IGim& item = OpenAndLoad(package);
    CheckOutcome outcome;
    const auto check = [&] { outcome = CheckSample(package.Kind(), item.GetPath()); };
    best.check = std::min(best.check, Seconds(check, 1));
    CDataCheckManage::GetInstance().SetResults(&item, std::move(outcome.modules));
    best.scoring = std::min(best.scoring, Seconds([&] { Score(item); }, 1));
    CSingletonTool::InitSingletonList();
}

void Measure(const std::string& name, CPackageBuilder (*makeSample)(const SampleOptions&))
{
    const CPackageBuilder largePackage = makeSample({Defects::Everywhere, SampleSize::Large});
    const CPackageBuilder quarterPackage = makeSample({Defects::Everywhere, SampleSize::Quarter});
    Times large, quarter;
    for (int round = 0; round < 3; ++round) {
        MeasureRound(largePackage, large);
        MeasureRound(quarterPackage, quarter);
    }
    Report(name + "_seconds", large.scoring);
    Report(name + "_vs_check", large.scoring / large.check);
    Report(name + "_vs_quarter", large.scoring / quarter.scoring);
}

} // namespace

int main(int argc, char** argv)
{
    const Sandbox sandbox(argc, argv);
    if (const toolkit::Status loaded = CIntellScoreLibStore::Instance().Reload(ScoreLibrary::Templates); !loaded)
        qFatal("%s", qUtf8Printable(loaded.Reason()));
    Measure("score_faulty_line", MakeSampleLine);
    Measure("score_faulty_substation", MakeSampleSubstation);
}
