/*
 * Checks one device at a time, together with its parts. The type resolved from its model and class
 * names picks the rule elements, and the design stage picks the lists inside them: a common one
 * for the model's family and a project one for the device's own. Parts are reached through the
 * model's sub-devices and find their rules by the type of the device. Rows go into a store that
 * the caller lends, and it must outlive the checker, as must the rules.
 */
#include "check_engine/attributes/station_devices.h"

#include "check_engine/attributes/device_types.h"

namespace {

/// The state of the first key that contains the name.
AttributeState GetStateByFragment(const GimEntry& family, const CString& fragment)
{
    for (const auto& [key, value] : family.Map()) {
        // Only emptiness counts here: a filled value is Fine whatever it says, and later keys that
        // contain the fragment are not looked at.
        if (key.contains(fragment))
            return value.isEmpty() ? AttributeState::MissingValue : AttributeState::Fine;
    }
    return AttributeState::Missing;
}

void CompareFamilyAttributes(const RuleElement& rules, const GimEntry& family, AttributeGaps& gaps)
{
    // Both sides are normalised before they meet, the family's keys here and the rule's name
    // below. Doing it on one side only could keep equal names apart.
    const GimEntry keys = family.With(KeyForm::NormalisedChinese);
    for (const RuleElement* rule : rules.GetChildren()) {
        // The name is the value of the first attribute, whatever that attribute is called. An
        // element without attributes has none to offer, and front() needs at least one.
        if (rule->GetAttributes().empty())
            continue;
        const CString name = NormaliseFamilyKey(rule->GetAttributes().front().value);
        // A value of 否 (no) accepts any key that contains the name; otherwise GetAttributeState
        // looks for the name itself.
        const bool isFragment = rule->GetAttribute(u"AllMatch"_s) == u"否";
        gaps.Add(isFragment ? GetStateByFragment(keys, name) : GetAttributeState(keys, name, kVoltageName), name);
    }
}

std::vector<const RuleElement*> FindTypeRules(const RuleElement& ruleRoot, const CString& entity, const CString& type)
{
    std::vector<const RuleElement*> typeRules;
    // Elements of the same name are all kept, in file order, because DeviceRow merges their gaps.
    // FindRules would give only the first.
    for (const RuleElement* rules : FindRules(ruleRoot, entity).GetChildren()) {
        if (rules->GetName() == type)
            typeRules.push_back(rules);
    }
    return typeRules;
}

const RuleElement* FindPartRules(const RuleElement& typeRules, const CString& partName)
{
    for (const RuleElement* rules : typeRules.GetChildren()) {
        // The rule's name has to contain the part's, not the reverse: a part AB fits the rule ABC,
        // but a part ABCD does not. The first fit wins.
        if (rules->GetName().contains(partName))
            return rules;
    }
    return nullptr;
}

CString EntityOf(const GimEntry& device)
{
    const CString entity = device.Value(gim_key::kEntityName).toUpper();
    // The plain entity DEVICE has its rules under F4SYSTEM; other entities are looked up by their
    // own name in upper case.
    return entity == u"DEVICE" ? u"F4SYSTEM"_s : entity;
}

RowPtr UncheckedDeviceRow(const GimEntry& device)
{
    const CString reason = u"设备建模规范中未明确规定该类设备的属性，未对其属性进行检测"_s;
    return MakeRow({{row_key::kErrorType, kErrorNotChecked},
                    {row_key::kMissing, reason},
                    {row_key::kProjectNotChecked, reason},
                    {row_key::kCommonNotChecked, reason},
                    {row_key::kLocation, device.Family().Path()}});
}

} // namespace

CString GetClassifyName(const GimEntry& entity)
{
    const CString name = entity.Value(gim_key::kClassName);
    return name.isEmpty() ? entity.Value(u"CLASSIFYNAME"_s) : name;
}

void StationDevices::CheckDeviceLevel(const GimEntry& device, const CString& systemClass)
{
    const GimEntry model = device.Model();
    const CString className = model.Value(gim_key::kType);
    const CString name = model.Value(gim_key::kSymbolName);
    const CString type = ResolveDeviceType(className, GetClassifyName(device), name);
    const std::vector<const RuleElement*> typeRules = FindTypeRules(m_ruleRoot, EntityOf(device), type);

    // There are three outcomes: no rules give a row that says so, rules with gaps give a row that
    // lists them, and rules without gaps give null and no row.
    if (RowPtr row = typeRules.empty() ? UncheckedDeviceRow(device) : DeviceRow(device, typeRules)) {
        SetRowData(
            *row, {{row_key::kDevice, name}, {row_key::kOwnerSystem, systemClass}, {row_key::kModelTypeEn, className}});
        m_rows.Add(CheckModuleType::DeviceAttributes, std::move(row));
    }

    // Parts are checked even if the device has no rules; the standard file is then empty. Of
    // several rule elements the last one names the file, as in DeviceRow.
    const Device owner{name, type, typeRules.empty() ? CString() : StandardFileOf(*typeRules.back())};
    for (const CString& part : model.OpenByExtension(model.Name()).Names(entry_list::kSubDevices))
        CheckPartLevel(model.OpenByExtension(part), owner);
}

RowPtr StationDevices::DeviceRow(const GimEntry& device, const std::vector<const RuleElement*>& typeRules) const
{
    ObjectGaps gaps{device.Model().Family(), device.Family()};
    // The gaps of all elements add up in one object, so a device gets one row however many
    // elements its type has.
    for (const RuleElement* rules : typeRules) {
        const RuleElement& stage = SelectStageElement(*rules);
        CompareFamilyAttributes(FindRules(stage, kCommonProperty), gaps.commonFamily, gaps.common);
        CompareFamilyAttributes(FindRules(stage, kProjectProperty), gaps.projectFamily, gaps.project);
    }
    if (!gaps.Any())
        return nullptr;

    RowPtr row =
        MakeRow({{row_key::kLocation, gaps.Location()}, {row_key::kStandardFile, StandardFileOf(*typeRules.back())}});
    gaps.WriteCommon(*row);
    gaps.WriteProject(*row);
    gaps.WriteNonConforming(*row);
    return row;
}

void StationDevices::CheckPartLevel(const GimEntry& part, const Device& device)
{
    const CString name = part.Value(gim_key::kSymbolName);
    const GimEntry family = part.Open(GimFolder::Dev, part.Value(gim_key::kBaseFamilyPointer));
    const RuleElement* partRules = nullptr;
    AttributeGaps gaps;
    for (const RuleElement* typeRules : FindTypeRules(m_ruleRoot, u"PARTINDEX"_s, device.type)) {
        partRules = FindPartRules(*typeRules, name);
        if (partRules)
            CompareFamilyAttributes(SelectStageElement(*partRules), family, gaps);
        // Once an element has given gaps the later ones are not consulted, whereas DeviceRow goes
        // through them all.
        if (gaps.Any())
            break;
    }

    if (!partRules) {
        m_rows.Add(CheckModuleType::PartAttributes,
                   MakeRow({{row_key::kOwnerDevice, device.name},
                            {row_key::kPart, name},
                            {row_key::kMissing, u"建模规范中未提供该部件的标准属性，未进行属性比对"_s},
                            {row_key::kLocation, family.Path()}}));
    } else if (gaps.Any()) {
        // The standard file shown is that of the device's rules, although the part's own rules
        // stand under PARTINDEX.
        m_rows.Add(CheckModuleType::PartAttributes,
                   GapsRow(gaps, family.Name(), device.standardFile,
                           {{row_key::kOwnerDevice, device.name}, {row_key::kPart, name}}));
    }
}

const RuleElement& StationDevices::SelectStageElement(const RuleElement& rules) const
{
    // If the stage has no element, FindRules gives an empty one, and these rules add no gaps.
    return FindRules(rules, m_stage == DesignStage::Preliminary ? u"初设"_s : u"施工图"_s);
}
