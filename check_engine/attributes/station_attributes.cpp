/*
 * Walks a substation from the station through its units to their systems, compares their families
 * with the rule groups picked by entity name and code, and gathers the rows by module. The project
 * attributes come first because they settle the design stage, which is handed on to the device
 * check of each system. That check writes into the same row store. Unit and system codes without a
 * rule group still give a row, marked as not checked. The modules are taken once, after the walk.
 */
#include "check_engine/attributes/station_attributes.h"

#include "check_engine/attributes/station_devices.h"

#include <QRegularExpression>

using enum CheckModuleType;
using toolkit::CStringToolkit::SplitString;

namespace {

const CString kName = u"Name"_s;
const CString kCode = u"Code"_s;
constexpr int kCodesInSystemGroup = 3;

/// All numbered units share the rules of code "1"; a lettered unit may have a 0 behind its letter.
CString NormaliseCodeClass(const CString& className)
{
    // The whole text must be one listed character with an optional 0 behind it: 3 and 30 both
    // become 1, and Y0 becomes Y. A text such as 12, or an empty one, does not match and gives an
    // empty code.
    static const QRegularExpression kUnitClass(u"\\A[1-9YQRSTU]0?\\z"_s);
    if (!kUnitClass.match(className).hasMatch())
        return {};
    return className.front().isDigit() ? u"1"_s : className.first(1);
}

QStringList SplitSystemCode(const CString& className)
{
    // The underscore wins when both separators occur, so A_B-C is split into A and B-C.
    return SplitString(className, className.contains(u'_') ? u"_"_s : u"-"_s);
}

AttributeGaps CompareNamedAttributes(const RuleElement& group, const GimEntry& family)
{
    AttributeGaps gaps;
    for (const RuleElement* rule : group.GetChildren()) {
        const CString name = rule->GetAttribute(kName);
        gaps.Add(GetAttributeState(family, name, kVoltageName), name);
    }
    return gaps;
}

RowPtr UnknownCodeRow(const GimEntry& family, std::initializer_list<KNode::Datum> names)
{
    RowPtr row = MakeRow(names);
    // A row with real gaps uses kMissing as well, for attribute names. The error type is what
    // marks this text as a reason for not checking.
    SetRowData(*row, {{row_key::kMissing, u"系统编码值不符合电网工程标识系统编码规范，未对其属性进行检测"_s},
                      {row_key::kErrorType, kErrorNotChecked},
                      {row_key::kLocation, family.Path()}});
    return row;
}

struct Unit
{
    CString code;
    CString name;
};

/// Each position of a system's code has a name and a family of its own.
struct SystemLevel
{
    // Positions count from 0 but the keys from 1: position 1 reads SYSTEMNAME2 and the base family
    // key that ends in 2.
    SystemLevel(const GimEntry& system, int position)
        : name(system.Value(u"SYSTEMNAME%1"_s.arg(position + 1))),
          family(system.Child(gim_key::kBaseFamily + CString::number(position + 1)).With(KeyForm::Chinese))
    {
    }

    CString name;
    GimEntry family;
};

class StationAttributes
{
public:
    explicit StationAttributes(const RuleElement& ruleRoot) : m_ruleRoot(ruleRoot) {}

    void CheckProjectLevel(const GimEntry& station, const CString& projectType);
    CheckModules TakeModules();

private:
    void CheckProjectAttributes(const GimEntry& family, const RuleElement& group);
    void CheckUnitLevel(const GimEntry& unit);
    void CheckSystemLevel(const GimEntry& system, const Unit& unit);
    void CheckSystemCode(const GimEntry& system, const QStringList& code, const Unit& unit);
    void CompareSystemAttributes(const RuleElement& group, const SystemLevel& level, const Unit& unit);

    /// The rule groups of the entity whose attribute has that value.
    std::vector<const RuleElement*> FindGroups(const GimEntry& entity, const CString& attribute,
                                               const CString& value) const;

    const RuleElement& m_ruleRoot;
    // Stays Preliminary unless CheckProjectAttributes finds a later stage, so that method has to
    // run before the first device is checked.
    DesignStage m_stage = DesignStage::Preliminary;
    RowsByCategory m_rows;
};

std::vector<const RuleElement*> StationAttributes::FindGroups(const GimEntry& entity, const CString& attribute,
                                                              const CString& value) const
{
    std::vector<const RuleElement*> groups;
    // The entity name is put in upper case for the lookup. An entity without rules yields the
    // empty element and so no groups; otherwise the groups keep the order of the rule file.
    for (const RuleElement* group : FindRules(m_ruleRoot, entity.Value(gim_key::kEntityName).toUpper()).GetChildren()) {
        if (group->GetAttribute(attribute) == value)
            groups.push_back(group);
    }
    return groups;
}

void StationAttributes::CheckProjectLevel(const GimEntry& station, const CString& projectType)
{
    // The units must wait for this loop, as it may change m_stage. If no group fits the project
    // type, there are no project rows and the stage remains Preliminary.
    for (const RuleElement* group : FindGroups(station, kCode, projectType))
        CheckProjectAttributes(station.Family(KeyForm::Chinese), *group);
    for (const GimEntry& unit : station.Children(entry_list::kSubSystems))
        CheckUnitLevel(unit);
}

void StationAttributes::CheckProjectAttributes(const GimEntry& family, const RuleElement& group)
{
    for (const RuleElement* rule : group.GetChildren()) {
        // Only an explicit N exempts a rule. This is the reverse of the line rules, where only an
        // explicit Y demands an attribute.
        if (rule->GetAttribute(u"Required"_s) == u"N")
            continue;
        const CString name = rule->GetAttribute(kName);
        const CString value = family.Value(name);
        const AttributeState state = GetAttributeState(family, name, kVoltageName);
        m_rows.Add(ProjectAttributes, ProjectAttributeRow(name, value, state, family, group));
        // The construction drawing (施工图) and as-built (竣工图) values both select the construction
        // rules; any other value leaves the stage as it is. A stage rule marked N never gets here,
        // because it is skipped above.
        if (name == u"设计阶段" && (value == u"施工图" || value == u"竣工图"))
            m_stage = DesignStage::Construction;
    }
}

void StationAttributes::CheckUnitLevel(const GimEntry& unit)
{
    const CString className = GetClassifyName(unit);
    const CString code = NormaliseCodeClass(className);
    const GimEntry family = unit.Family(KeyForm::Chinese);
    const std::vector<const RuleElement*> groups = FindGroups(unit, kCode, code);
    // The name ends in the raw class name, so numbered units stay apart although they share rules:
    // units 1 and 3 both use the group of code 1, but their names end in 1 and 3. Without a group
    // the class name stands alone.
    const CString name = groups.empty() ? className : groups.front()->GetAttribute(kName) + className;

    if (groups.empty())
        m_rows.Add(UnitAttributes, UnknownCodeRow(family, {{row_key::kUnit, name}}));
    else if (const AttributeGaps gaps = CompareNamedAttributes(*groups.front(), family); gaps.Any())
        m_rows.Add(UnitAttributes,
                   GapsRow(gaps, family.Name(), StandardFileOf(*groups.front()), {{row_key::kUnit, name}}));

    // Systems are walked even when no group fits their unit. They get the normalised code, because
    // CheckSystemCode compares it with the F2Code of the groups.
    for (const GimEntry& system : unit.Children(entry_list::kSubSystems))
        CheckSystemLevel(system, {code, name});
}

void StationAttributes::CheckSystemLevel(const GimEntry& system, const Unit& unit)
{
    const CString className = GetClassifyName(system);
    // A class name that splits into fewer than two positions is not compared and leaves no system
    // row, but the devices below it are still checked.
    if (const QStringList code = SplitSystemCode(className); code.size() >= 2)
        CheckSystemCode(system, code, unit);

    // Made anew for each system, yet it refers to the shared rules and to m_rows, so the device
    // rows of all systems end up together. The stage is copied as it stands here.
    StationDevices devices(m_ruleRoot, m_stage, m_rows);
    for (const GimEntry& device : system.Children(entry_list::kSubSystems))
        devices.CheckDeviceLevel(device, className);
}

// A group covers the positions of the code up to the first that differs from its own. The first has no attributes.
void StationAttributes::CheckSystemCode(const GimEntry& system, const QStringList& code, const Unit& unit)
{
    const int length = int(code.size());
    // The longest run of leading positions that any group has matched. Groups know three positions
    // at most, so a fourth or later one always gets an unknown code row below; if no group matches
    // at all, position 0 gets one too.
    int covered = 0;
    for (const RuleElement* group : FindGroups(system, u"F2Code"_s, unit.code)) {
        // For a code A, B, D and a group A, B, C, position 0 matches without a comparison,
        // position 1 is compared, and position 2 ends the loop. That leaves two positions covered
        // and an unknown code row for D.
        for (int position = 0; position < std::min(length, kCodesInSystemGroup); ++position) {
            if (code[position] != group->GetAttribute(u"F3Code%1"_s.arg(position + 1)))
                break;
            covered = std::max(covered, position + 1);
            if (position > 0)
                CompareSystemAttributes(*group, SystemLevel(system, position), unit);
        }
    }
    for (int position = covered; position < length; ++position) {
        const SystemLevel level(system, position);
        m_rows.Add(SystemAttributes,
                   UnknownCodeRow(level.family, {{row_key::kSystem, level.name}, {row_key::kOwnerUnit, unit.name}}));
    }
}

void StationAttributes::CompareSystemAttributes(const RuleElement& group, const SystemLevel& level, const Unit& unit)
{
    if (const AttributeGaps gaps = CompareNamedAttributes(group, level.family); gaps.Any()) {
        m_rows.Add(SystemAttributes, GapsRow(gaps, level.family.Path(), StandardFileOf(group),
                                             {{row_key::kSystem, level.name}, {row_key::kOwnerUnit, unit.name}}));
    }
}

CheckModules StationAttributes::TakeModules()
{
    CheckModules modules;
    // The list is fixed, so a module is asked for even when the walk found nothing for it. The
    // rows of the last two come from StationDevices.
    for (const CheckModuleType type :
         {ProjectAttributes, UnitAttributes, SystemAttributes, DeviceAttributes, PartAttributes})
        modules.push_back(m_rows.TakeModule(type));
    return modules;
}

} // namespace

CheckModules CheckStationAttributes(const GimEntry& project, const RuleElement& ruleRoot)
{
    StationAttributes attributes(ruleRoot);
    // Without a top file there is no walk, and the modules are taken from an empty row store.
    if (const auto station = FindTopFile(project))
        attributes.CheckProjectLevel(*station, project.Value(gim_key::kType));
    return attributes.TakeModules();
}
