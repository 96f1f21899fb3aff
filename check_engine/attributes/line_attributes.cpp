#include "check_engine/attributes/line_attributes.h"

#include "check_engine/attributes/line_objects.h"
#include "check_engine/attributes/line_rules.h"

using enum CheckModuleType;

namespace {

constexpr std::pair<CheckModuleType, QStringView> kModulesAndEmptyLabels[] = {
    {ProjectAttributes, {}},           {SectionAttributes, u"无分段"},      {StrainSectionAttributes, u"无耐张段"},
    {TowerAttributes, u"无杆塔"},      {StringAttributes, u"无绝缘子串"},   {InsulatorAttributes, u"无绝缘子"},
    {BaseAttributes, u"无基础"},       {AdssAttributes, u"无ADSS"},         {ConductorAttributes, u"无导线"},
    {GroundWireAttributes, u"无地线"}, {CrossingAttributes, u"无交叉跨越"}, {SpacerAttributes, u"无间隔棒"},
    {FittingAttributes, u"无金具"},    {DamperAttributes, u"无防震锤"},
};

class LineAttributes
{
public:
    LineAttributes(const RuleElement& ruleRoot, ModelWalker& models, const std::set<CheckModuleType>& modules)
        : m_ruleRoot(ruleRoot), m_modules(modules), m_objects(ruleRoot, models, m_rows, modules)
    {
    }

    void CheckLineProject(const GimEntry& line);
    CheckModules TakeModules();

private:
    void CheckProjectAttributes(const GimEntry& family);
    void CheckSection(const GimEntry& section);
    void CheckStrainSection(StrainSectionWalk& strainSection);

    bool Makes(CheckModuleType type) const { return m_modules.contains(type); }

    const RuleElement& m_ruleRoot;
    const std::set<CheckModuleType>& m_modules;
    RowsByCategory m_rows;
    LineObjects m_objects;
};

void LineAttributes::CheckLineProject(const GimEntry& line)
{
    if (Makes(ProjectAttributes))
        CheckProjectAttributes(line.Family());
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
        row->SetData(row_key::kMark, state == AttributeState::Fine);
        m_rows.Add(ProjectAttributes, std::move(row));
    }
}

void LineAttributes::CheckSection(const GimEntry& section)
{
    const bool hasStrainSections = section.Count(entry_list::kStrainSections.count) > 0;
    if (hasStrainSections)
        m_rows.Meet(StrainSectionAttributes);

    TowerNumbers towers;
    for (StrainSectionWalk& strainSection : ListStrainSections(section)) {
        CheckStrainSection(strainSection);
        towers.Add(strainSection.towers);
    }
    if (!Makes(SectionAttributes))
        return;

    const RuleElement& rules = FindRules(m_ruleRoot, u"SECTION"_s);
    const AttributeGaps gaps = CompareRuleList(rules, section.Family());
    if (hasStrainSections ? gaps.Any() : gaps.LacksAttributes()) {
        m_rows.Add(SectionAttributes, GapsRow(gaps, section.Family().Path(), StandardFileOf(rules),
                                              {{row_key::kSection, towers.Range()}}));
    }
}

void LineAttributes::CheckStrainSection(StrainSectionWalk& strainSection)
{
    for (const GimEntry& group : strainSection.file.Children(entry_list::kGroups))
        m_objects.CheckGroup(group, strainSection);
    if (!Makes(StrainSectionAttributes))
        return;

    const RuleElement& rules = FindRules(m_ruleRoot, u"SEGMENT"_s);
    const GimEntry family = strainSection.file.Family();
    if (const AttributeGaps gaps = CompareRuleList(rules, family); gaps.LacksAttributes()) {
        m_rows.Add(StrainSectionAttributes, GapsRow(gaps, family.Path(), StandardFileOf(rules),
                                                    {{row_key::kStrainSection, strainSection.towers.Range()}}));
    }
}

CheckModules LineAttributes::TakeModules()
{
    CheckModules modules;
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
                                 const std::set<CheckModuleType>& modules)
{
    LineAttributes attributes(ruleRoot, models, modules);
    attributes.CheckLineProject(line);
    return attributes.TakeModules();
}

CheckModules JoinLineAttributes(std::vector<CheckModules> parts)
{
    CheckModules modules;
    for (CheckModules& part : parts)
        std::ranges::move(part, std::back_inserter(modules));
    const auto position = [](const std::unique_ptr<CheckModuleNode>& module) {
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
