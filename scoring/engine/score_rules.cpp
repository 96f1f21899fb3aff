/*
 * Answers a library rule with a number of findings. CountRuleFindings looks the code up in kTests,
 * picks the reading for a line or a station and hands it a Case with the argument, the evidence
 * and the statistics. Zero means that nothing was found, and no value means that the data to judge
 * by are missing. The table states what each reading needs, and this is tested before the call, so
 * the readings use results and model without looking for null. Readings that answer yes or no give
 * 1 or 0.
 */
#include "scoring/engine/score_rules.h"

#include "host/gim/wrappers/gim_root.h"
#include "scoring/engine/score_statistics.h"

namespace {

using Count = std::optional<int>;
using Rows = std::vector<const KNode*>;

// Holds references only and is made for a single reading, so it must not be kept beyond that call.
struct Case
{
    const CString& argument;
    const ScoreEvidence& evidence;
    const KNode& statistics;

    QStringList Types() const { return toolkit::CStringToolkit::SplitString(argument, u"|"_s); }
};

auto IsYes(const CString& key)
{
    // The predicate keeps a reference to the key, so that string has to live as long as the
    // predicate.
    return [&key](const KNode* row) { return row->GetText(key) == stat_key::kYes; };
}

Rows StatisticsOfTypes(const Case& test)
{
    const QStringList types = test.Types();
    Rows rows;
    // The statistics have two levels, categories and their rows; a type is looked for in all
    // categories.
    for (const KNode* category : test.statistics.GetNodeList())
        for (const KNode* row : category->GetNodeList())
            if (types.contains(row->GetText(stat_key::kRuleType)))
                rows.push_back(row);
    return rows;
}

/// An attribute counts once, however many rows and problems name it.
int CountProblemAttributes(const Rows& rows)
{
    using namespace row_key;
    // Equal lists collapse in the set, then the rest are joined and split again. "A;B", "A;B" and
    // "B;C" leave A, B, B and C, which makes 3. Keys that a row lacks give empty text, which the
    // split skips.
    QSet<CString> lists;
    for (const KNode* row : rows)
        for (const CString& key : {problem_text::kMissing, problem_text::kMissingValue, problem_text::kNonConforming,
                                   kCommonMissingValues, kProjectMissingValues, kCommonMissing, kProjectMissing,
                                   kCommonNonConforming, kProjectNonConforming, kCommonNotChecked, kProjectNotChecked})
            lists.insert(row->GetText(key));
    QStringList attributes = lists.values().join(u';').split(u';', Qt::SkipEmptyParts);
    attributes.removeDuplicates();
    return int(attributes.size());
}

const LineObjectKind* FindLineObject(const CString& name)
{
    using namespace line_object;
    // The name has to match exactly; the callers turn an unknown one into 0 findings.
    for (const LineObjectKind* kind : {&kTower, &kConductor, &kGroundWire, &kAdss, &kString, &kFoundation})
        if (kind->name == name)
            return kind;
    return nullptr;
}

// Only rows with an attribute finding have problem lists.
Count CountLineAttrModelMissing(const Case& test)
{
    const Rows rows = StatisticsOfTypes(test);
    // Adds rows to attributes: two rows without a model and three distinct problem attributes give
    // 5.
    return int(std::ranges::count_if(rows, IsYes(stat_key::kLacksModel))) + CountProblemAttributes(rows);
}

Count CountStationAttrModelMissing(const Case& test)
{
    const Rows rows = StatisticsOfTypes(test);
    // Each term is 0 or 1, so a station gets at most 2, however many rows are affected.
    return std::ranges::any_of(rows, IsYes(stat_key::kLacksAttributes)) +
           std::ranges::any_of(rows, IsYes(stat_key::kLacksModel));
}

Count CountLineAttributeProblems(const Case& test)
{
    const LineObjectKind* kind = FindLineObject(test.argument);
    return kind ? CountProblemAttributes(test.evidence.GetRows(kind->attributeModule)) : 0;
}

Count CountLineMissingModels(const Case& test)
{
    const LineObjectKind* kind = FindLineObject(test.argument);
    return kind ? int(test.evidence.GetMissingModels(kind->missingModelTag).size()) : 0;
}

template <CheckModuleType module>
Count HasStationFinding(const Case& test)
{
    const QStringList types = test.Types();
    // Gives 1 for one matching row or for many, unlike the line readings of the same codes, which
    // count.
    return std::ranges::any_of(test.evidence.GetRows(module), [&](const KNode* row) {
        return types.contains(row->GetText(row_key::kModelTypeEn), Qt::CaseInsensitive);
    });
}

Count IsModelTypeAbsent(const Case& test)
{
    // An empty argument names no type and gives 0, not an absent model.
    return !test.argument.isEmpty() && StatisticsOfTypes(test).empty();
}

/// The argument is an IFC type and a part of the object's name: "IFCCOLUMN;避雷针".
Count IsIfcObjectAbsent(const Case& test)
{
    const QStringList parts = test.argument.split(u';');
    // An empty second part would be contained in every name, so a malformed argument gives 0 at
    // once.
    if (parts.size() != 2 || parts.contains(CString()))
        return 0;
    // Relies on the model being there, which Needs::Model ensures. The type is compared in any
    // case, the part of the name exactly.
    return std::ranges::none_of(test.evidence.model->GetAllNode(), [&](KNode* node) {
        const CGimBase element(node);
        return gim_tag::IsIfcLevel(node->GetTag()) &&
               element.GetData(u"IFC类型"_s).compare(parts[0], Qt::CaseInsensitive) == 0 &&
               element.GetData(gim_key::kName).contains(parts[1]);
    });
}

std::vector<KNode*> StatisticsOfCategory(const Case& test)
{
    using enum ScoreCategory;
    // Stays in force when the argument names none of the four categories below, also when it is
    // empty.
    ScoreCategory named = PrimaryEquipment;
    for (const ScoreCategory category : {LightningAndGrounding, SecondaryEquipment, Buildings, Site})
        if (GetScoreCategoryName(category) == test.argument)
            named = category;
    const KNode* node = test.statistics.FindSubNode(int(named));
    return node ? node->GetAllNode() : std::vector<KNode*>();
}

Count IsCategoryEmpty(const Case& test)
{
    return StatisticsOfCategory(test).empty();
}

Count LacksMandatoryObject(const Case& test)
{
    // This holds for an empty list too, so a category missing from the statistics gives 1.
    return std::ranges::none_of(StatisticsOfCategory(test), IsYes(stat_key::kIsMandatory));
}

/// How many of the five checks have a failed row.
Count CountFailedChecks(const Case& test)
{
    using enum CheckModuleType;
    // Each inner list is one check and counts once: failed rows in TowerColor and BaseColor give
    // 1, and a failed Header row as well makes it 2.
    static const std::vector<std::vector<CheckModuleType>> checks{
        {Header},
        {Compliance},
        {Completeness},
        {StationColor, TowerColor, InsulatorColor, BaseColor, ConductorColor, GroundWireColor, FittingColor},
        {ProjectAttributes, UnitAttributes, SystemAttributes, DeviceAttributes, PartAttributes, SectionAttributes,
         StrainSectionAttributes, TowerAttributes, StringAttributes, BaseAttributes, ConductorAttributes,
         GroundWireAttributes, AdssAttributes, CrossingAttributes, SpacerAttributes, FittingAttributes,
         DamperAttributes, InsulatorAttributes},
    };
    const auto hasFailedRow = [&](CheckModuleType type) {
        return std::ranges::any_of(test.evidence.GetRows(type),
                                   [](const KNode* row) { return !row->GetData(row_key::kResult).ToBool(); });
    };
    return int(
        std::ranges::count_if(checks, [&](const auto& types) { return std::ranges::any_of(types, hasFailedRow); }));
}

Count CountElectricalGaps(const Case& test)
{
    // No value while the plug-in has not answered, which passes through to the caller as missing
    // data.
    return test.evidence.electricalGaps;
}

Count CountCrossings(const Case& test)
{
    return test.evidence.crossings;
}

Count NotApplicable(const Case&)
{
    return 0;
}

Count NoData(const Case&)
{
    // Differs from NotApplicable, whose 0 says that there is nothing to find; this one leaves the
    // rule undecided.
    return std::nullopt;
}

/// What a reading needs besides the statistics, which are always there.
enum class Needs { Statistics, Results, Model, OtherPlugin };

// One code with its reading for each kind of project; both have to cope with the single need given
// here.
struct RuleTest
{
    QStringView code;
    Needs needs;
    Count (*forLine)(const Case&);
    Count (*forStation)(const Case&);
};

// Libraries use these very spellings.
constexpr RuleTest kTests[] = {
    {u"CHECKATTRIMODEL", Needs::Results, CountLineAttrModelMissing, CountStationAttrModelMissing},
    {u"CHECKARRTI", Needs::Results, CountLineAttributeProblems, HasStationFinding<CheckModuleType::DeviceAttributes>},
    {u"CHECKMODEL", Needs::Results, CountLineMissingModels, HasStationFinding<CheckModuleType::Completeness>},
    {u"CHECKHASTHISMODEL", Needs::Statistics, IsModelTypeAbsent, IsModelTypeAbsent},
    {u"CHECKIFCMODEL", Needs::Model, NotApplicable, IsIfcObjectAbsent},
    {u"CHECKHASIFCMODEL", Needs::Statistics, NotApplicable, IsCategoryEmpty},
    {u"CHECKHASMODEL", Needs::Statistics, NotApplicable, LacksMandatoryObject},
    {u"CHECKELECGAP", Needs::OtherPlugin, CountElectricalGaps, NoData},
    {u"CHECKCROSS", Needs::OtherPlugin, CountCrossings, NoData},
    {u"CHECKUPLOAD", Needs::Results, CountFailedChecks, CountFailedChecks},
};

} // namespace

std::optional<int> CountRuleFindings(const CString& code, const CString& argument, const ScoreEvidence& evidence,
                                     const KNode& statistics)
{
    const auto test = std::ranges::find(kTests, QStringView(code), &RuleTest::code);
    // A code that is not in the table, or is spelt in another case, counts as no finding.
    if (test == std::end(kTests))
        return 0;
    // Every kind other than Line, None included, takes the station's reading.
    const auto reading = evidence.kind == GimRootType::Line ? test->forLine : test->forStation;
    const bool lacksData =
        (test->needs == Needs::Results && !evidence.results) || (test->needs == Needs::Model && !evidence.model);
    // NotApplicable is exempt because its answer rests on no data: CHECKIFCMODEL gives 0 for a
    // line even without a model. OtherPlugin is not tested above, since those readings return the
    // missing answer themselves.
    if (lacksData && reading != NotApplicable)
        return std::nullopt;
    return reading({argument, evidence, statistics});
}
