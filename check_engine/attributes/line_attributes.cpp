/*
 * Walks a line from its project family through the sections to the strain sections, compares each
 * family with its rules and gathers the result rows by module. What stands in the groups is left
 * to LineObjects, which writes into the same rows. A section's own row comes after its strain
 * sections, since their walk collects the tower numbers that the row names. With several cores the
 * strain sections are split into stretches with their own walker and rows, which are appended in
 * order afterwards. The modules are taken once the whole walk is done.
 */
#include "check_engine/attributes/line_attributes.h"

#include "check_engine/attributes/line_objects.h"
#include "check_engine/attributes/line_rules.h"
#include "host/toolkit/parallel.h"

#include <numeric>
#include <span>

using enum CheckModuleType;

namespace {

// The order here is the order of the modules in the result, both for a single walk and for joined
// parts. A type that is not listed would never be taken from the rows.
constexpr std::pair<CheckModuleType, QStringView> kModulesAndEmptyLabels[] = {
    {ProjectAttributes, {}},           {SectionAttributes, u"无分段"},      {StrainSectionAttributes, u"无耐张段"},
    {TowerAttributes, u"无杆塔"},      {StringAttributes, u"无绝缘子串"},   {InsulatorAttributes, u"无绝缘子"},
    {BaseAttributes, u"无基础"},       {AdssAttributes, u"无ADSS"},         {ConductorAttributes, u"无导线"},
    {GroundWireAttributes, u"无地线"}, {CrossingAttributes, u"无交叉跨越"}, {SpacerAttributes, u"无间隔棒"},
    {FittingAttributes, u"无金具"},    {DamperAttributes, u"无防震锤"},
};

/// Where more cores may be used, strain sections are walked in this many stretches side by side. The walks of the
/// modules go side by side too, so two are enough.
constexpr size_t kStretches = 2;

// Serves one walk of one line. It holds references to the rules, the module set and the walker, so
// these must outlive it, and m_objects refers to m_rows of the same object, so m_rows must be
// declared before it and the object must not be copied or moved.
class LineAttributes
{
public:
    LineAttributes(const RuleElement& ruleRoot, ModelWalker& models, const std::set<CheckModuleType>& modules,
                   Cores cores)
        : m_ruleRoot(ruleRoot), m_modules(modules), m_cores(cores), m_models(models),
          m_objects(ruleRoot, models, m_rows, modules)
    {
    }

    void CheckLineProject(const GimEntry& line);
    CheckModules TakeModules();

    /// Past the depth limit, on a cycle longer than the limit (and only there), what a walker finds below a model
    /// depends on the models that it walked before, and the walkers of stretches side by side have not walked those of
    /// each other; then their rows may not be one walk's.
    bool SplitPastDepthLimit() const
    {
        // A walk in one piece answers false whatever the walkers met, so the repeated walk in
        // CheckLineAttributes cannot ask for another one.
        return m_walkedInStretches && (m_stretchReachedDepthLimit || m_models.ReachedDepthLimit());
    }

private:
    void CheckProjectAttributes(const GimEntry& family);
    void CheckSection(const GimEntry& section);
    void CheckStrainSections(std::vector<StrainSectionWalk>& strainSections);
    void CheckStrainSection(StrainSectionWalk& strainSection, LineObjects& objects, RowsByCategory& rows) const;

    bool Makes(CheckModuleType type) const { return m_modules.contains(type); }

    const RuleElement& m_ruleRoot;
    const std::set<CheckModuleType>& m_modules;
    Cores m_cores;
    // The same walker that m_objects uses and changes; here it is only asked about the depth
    // limit.
    const ModelWalker& m_models;
    RowsByCategory m_rows;
    LineObjects m_objects;
    bool m_walkedInStretches = false;
    bool m_stretchReachedDepthLimit = false;
};

void LineAttributes::CheckLineProject(const GimEntry& line)
{
    if (Makes(ProjectAttributes))
        CheckProjectAttributes(line.Family());
    // Meet comes before the name test, so a section without a name is still met although nothing
    // in it is checked.
    for (const GimEntry& section : line.Children(entry_list::kSections)) {
        m_rows.Meet(SectionAttributes);
        if (!section.Name().isEmpty())
            CheckSection(section);
    }
}

void LineAttributes::CheckProjectAttributes(const GimEntry& family)
{
    const RuleElement& rules = FindRules(m_ruleRoot, u"PROJECT"_s);
    for (const auto& [name, key] : ReadRequiredAttributes(rules)) {
        const AttributeState state = GetAttributeState(family, key, u"DESIGNVOLTAGE");
        RowPtr row = ProjectAttributeRow(name, family.Value(key), state, family, rules);
        // Passing attributes get a row as well; the mark tells them from the failed ones.
        row->SetData(row_key::kMark, state == AttributeState::Fine);
        m_rows.Add(ProjectAttributes, std::move(row));
    }
}

// Strain sections are walked even when no section row is wanted, because the other modules take
// their rows from them. That is why the test for SectionAttributes comes so late.
void LineAttributes::CheckSection(const GimEntry& section)
{
    const bool hasStrainSections = section.Count(entry_list::kStrainSections.count) > 0;
    if (hasStrainSections)
        m_rows.Meet(StrainSectionAttributes);

    std::vector<StrainSectionWalk> strainSections = ListStrainSections(section);
    CheckStrainSections(strainSections);
    TowerNumbers towers;
    // The tower numbers are filled in while the groups are walked, so this loop must follow
    // CheckStrainSections.
    for (const StrainSectionWalk& strainSection : strainSections)
        towers.Add(strainSection.towers);
    if (!Makes(SectionAttributes))
        return;

    const RuleElement& rules = FindRules(m_ruleRoot, u"SECTION"_s);
    const AttributeGaps gaps = CompareRuleList(rules, section.Family());
    // A malformed value alone makes a row only if the section has strain sections; without them,
    // an attribute or a value must be missing.
    if (hasStrainSections ? gaps.Any() : gaps.LacksAttributes()) {
        m_rows.Add(SectionAttributes, GapsRow(gaps, section.Family().Path(), StandardFileOf(rules),
                                              {{row_key::kSection, towers.Range()}}));
    }
}

void LineAttributes::CheckStrainSections(std::vector<StrainSectionWalk>& strainSections)
{
    // One strain section gives min(2, 1) = 1 and an empty list gives 0; both take the plain loop
    // below, with the shared walker and rows.
    const size_t count = m_cores == Cores::Several ? std::min(kStretches, strainSections.size()) : 1;
    if (count <= 1) {
        for (StrainSectionWalk& strainSection : strainSections)
            CheckStrainSection(strainSection, m_objects, m_rows);
        return;
    }
    // What a strain section shows depends on nothing outside it but the string parts already checked, which would
    // only repeat their rows, and the models walked already, which matter only on a cycle past the depth limit; rows
    // that a later stretch repeats are left out when it is appended, as one walk would have left them out.
    struct Stretch
    {
        ModelWalker models;
        RowsByCategory rows;
    };
    // Sized before the parallel work starts, so each task writes to its own element and no lock is
    // needed.
    std::vector<Stretch> stretches(count);
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    toolkit::ForEachInParallel(order, [&](size_t index) {
        Stretch& stretch = stretches[index];
        // Each stretch has its own LineObjects, so string parts already checked in one stretch are
        // unknown to the other.
        LineObjects objects(m_ruleRoot, stretch.models, stretch.rows, m_modules);
        // The bounds leave no gap and no overlap. Five strain sections in two stretches give 0 to
        // 2 and 2 to 5, the end excluded, so no two tasks change the same strain section.
        const size_t first = strainSections.size() * index / count;
        const size_t last = strainSections.size() * (index + 1) / count;
        for (StrainSectionWalk& strainSection : std::span(strainSections).subspan(first, last - first))
            CheckStrainSection(strainSection, objects, stretch.rows);
    });
    m_walkedInStretches = true;
    for (Stretch& stretch : stretches) {
        m_stretchReachedDepthLimit |= stretch.models.ReachedDepthLimit();
        // Appended by position in the line and not by which task finished first, so the order of
        // the rows does not vary between runs.
        m_rows.Append(std::move(stretch.rows));
    }
}

// Both kinds of walk share this method, so it must write through `objects` and `rows` and leave
// m_objects and m_rows alone; in a parallel walk those belong to no single task.
void LineAttributes::CheckStrainSection(StrainSectionWalk& strainSection, LineObjects& objects,
                                        RowsByCategory& rows) const
{
    // The groups go first: a tower group adds its number to strainSection.towers, which the row
    // below prints as a range.
    for (const GimEntry& group : strainSection.file.Children(entry_list::kGroups))
        objects.CheckGroup(group, strainSection);
    if (!Makes(StrainSectionAttributes))
        return;

    const RuleElement& rules = FindRules(m_ruleRoot, u"SEGMENT"_s);
    const GimEntry family = strainSection.file.Family();
    // A malformed value alone makes no row here.
    if (const AttributeGaps gaps = CompareRuleList(rules, family); gaps.LacksAttributes()) {
        rows.Add(StrainSectionAttributes, GapsRow(gaps, family.Path(), StandardFileOf(rules),
                                                  {{row_key::kStrainSection, strainSection.towers.Range()}}));
    }
}

CheckModules LineAttributes::TakeModules()
{
    CheckModules modules;
    // A wanted module is taken even if the walk found nothing for it; the label from the table is
    // handed over for that module.
    for (const auto& [type, emptyLabel] : kModulesAndEmptyLabels) {
        if (Makes(type))
            modules.push_back(m_rows.TakeModule(type, emptyLabel.toString()));
    }
    return modules;
}

} // namespace

CheckModules CheckLineAttributes(const GimEntry& line, const RuleElement& ruleRoot, ModelWalker& models)
{
    std::set<CheckModuleType> all;
    for (const auto& part : PartsOfLineAttributes())
        all.insert(part.begin(), part.end());
    return CheckLineAttributes(line, ruleRoot, models, all);
}

CheckModules CheckLineAttributes(const GimEntry& line, const RuleElement& ruleRoot, ModelWalker& models,
                                 const std::set<CheckModuleType>& modules, Cores cores)
{
    // A walk once more in one piece starts from what the walker knew when this one began.
    const ModelWalker before = cores == Cores::Several ? models : ModelWalker();
    LineAttributes attributes(ruleRoot, models, modules, cores);
    attributes.CheckLineProject(line);
    if (attributes.SplitPastDepthLimit()) {
        // The failed attempt has changed the walker, so it is put back before the line is walked
        // again. The rows of that attempt are dropped with `attributes`.
        models = before;
        return CheckLineAttributes(line, ruleRoot, models, modules, Cores::One);
    }
    return attributes.TakeModules();
}

// The parts may come in any order. Fittings (position 12) and insulators (5) from one part and
// towers (3) from another come out as towers, insulators, fittings. Modules of the same type would
// stay side by side, in the order of their parts.
CheckModules JoinLineAttributes(std::vector<CheckModules> parts)
{
    CheckModules modules;
    for (CheckModules& part : parts)
        std::ranges::move(part, std::back_inserter(modules));
    const auto position = [](const std::unique_ptr<CheckModuleNode>& module) {
        // A tag that is not in the table gets the end position, 14, and so sorts last.
        return std::ranges::find(kModulesAndEmptyLabels, CheckModuleType(module->GetTag()),
                                 &std::pair<CheckModuleType, QStringView>::first) -
               std::begin(kModulesAndEmptyLabels);
    };
    std::ranges::stable_sort(modules, {}, position);
    return modules;
}

const std::vector<std::set<CheckModuleType>>& PartsOfLineAttributes()
{
    static const std::vector<std::set<CheckModuleType>> kParts = [] {
        std::vector<std::set<CheckModuleType>> parts = {
            {FittingAttributes, InsulatorAttributes}, {SpacerAttributes}, {DamperAttributes}};
        // The last part is computed as whatever the three above leave over, so the parts never
        // overlap and together cover the table. A type newly added to the table lands here by
        // itself.
        std::set<CheckModuleType> others;
        for (const auto& [type, emptyLabel] : kModulesAndEmptyLabels) {
            if (std::ranges::none_of(parts, [&](const auto& part) { return part.contains(type); }))
                others.insert(type);
        }
        parts.push_back(others);
        return parts;
    }();
    return kParts;
}
