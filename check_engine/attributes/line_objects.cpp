/*
 * Sends each group of a strain section to the checks for its kind, compares the objects found
 * there with the rules for their kind, and adds a row where something fails. Most objects have a
 * common and a project family, and their rows come in two shapes: one shows just the families that
 * failed, the other shows both. Rows and walker are shared with the caller, while the set of
 * string parts already checked lasts as long as the LineObjects and so spans strain sections.
 * Tower groups also change the strain section they are given, which affects the owner text used
 * after them.
 */
#include "check_engine/attributes/line_objects.h"

#include "check_engine/attributes/line_rules.h"

using enum CheckModuleType;

namespace {

struct WireKind
{
    CString element;
    CString typeKey;
    CheckModuleType module;
};

// There is no entry for WireType::Unknown, so callers must sort it out before using at().
const std::map<WireType, WireKind> kWireKinds = {
    {WireType::Conductor, {u"CONDUCTOR"_s, row_key::kConductorType, ConductorAttributes}},
    {WireType::GroundWire, {u"OPGW"_s, row_key::kGroundWireType, GroundWireAttributes}},
    {WireType::Adss, {u"ADSS"_s, row_key::kAdssType, AdssAttributes}},
};

/// By DEVICETYPE, which also names their rules.
const std::map<CString, CheckModuleType> kWireFittingModules = {
    {u"SPACER"_s, SpacerAttributes},
    {u"DAMPER"_s, DamperAttributes},
    {device_type::kFitting, FittingAttributes},
};

struct CrossingKind
{
    CString element;
    CString label;
    QList<int> codes;
};

// No code appears under two kinds, so the order of the rows does not affect which one is found.
const CrossingKind kCrossingKinds[] = {
    {u"CROSSPOWERLINE"_s, u"电力线"_s, {25, 26, 27, 28, 30, 31, 32, 33, 34, 35, 36, 37, 38, 50, 53, 62, 127}},
    {u"CROSSCOMMUNICATIONLINE"_s, u"通信线"_s, {41, 42, 523}},
    {u"CROSSUTILITYTUNNEL"_s, u"综合管廊"_s, {56, 58, 65, 66, 2002}},
    {u"CROSSROAD"_s, u"等级公路"_s, {80, 81, 82}},
    {u"CROSSRIVERS"_s, u"河流"_s, {191}},
    {u"CROSSHOUSE"_s, u"房屋"_s, {201}},
    {u"CROSSRAILWAY"_s, u"电气化铁路"_s, {404}},
    {u"CROSSTREE"_s, u"树木"_s, {1019}},
    {u"CROSSCABLETUNNEL"_s, u"电缆隧道"_s, {2001}},
};

// Gives a pointer into the constant table, which the caller must not free, or null for a file that
// is not a .mod or has an unlisted code. Code 42, for example, gives the row labelled 通信线.
const CrossingKind* FindCrossingKind(const GimEntry& modelFile)
{
    if (!modelFile.HasExtension(u".mod"))
        return nullptr;
    const int code = modelFile.Number(gim_key::kCode);
    const auto kind = std::ranges::find_if(kCrossingKinds, [&](const auto& each) { return each.codes.contains(code); });
    return kind == std::end(kCrossingKinds) ? nullptr : kind;
}

GimEntry ModelByExtension(const GimEntry& object)
{
    return object.OpenByExtension(object.Value(gim_link::kObjectModel));
}

// The type is read from the common family, even in a row that reports just the project family.
KNode::Datum TypeOf(const ObjectGaps& gaps, const CString& key)
{
    return {key, gaps.commonFamily.Value(gim_key::kType)};
}

// A fitting on a wire keeps one list of malformed values for both its families, so a malformed common value fails
// the project family too, and its row names that family's file as well.
ObjectGaps CompareWireFitting(const RuleElement& kindRules, const GimEntry& device)
{
    ObjectGaps gaps = CompareObject(kindRules, device);
    AttributeGaps& project = gaps.project;
    // With "A;B" in the common list and "C" in the project list, the project list becomes "A;B;C";
    // if it was empty, it becomes "A;B" without a trailing separator. The common list stays as it
    // was.
    if (!gaps.common.nonConforming.isEmpty())
        project.nonConforming =
            gaps.common.nonConforming + (project.nonConforming.isEmpty() ? u""_s : u";"_s) + project.nonConforming;
    return gaps;
}

/// The row of a tower, string, insulator or fitting has the columns of the families that failed.
RowPtr FailedFamiliesRow(const ObjectGaps& gaps, const RuleElement& rules, std::initializer_list<KNode::Datum> names)
{
    // Callers test gaps.Any() first; without gaps this would give a row that has names but no
    // findings.
    RowPtr row = MakeRow(names);
    if (gaps.common.Any())
        gaps.WriteCommon(*row);
    if (gaps.project.Any())
        gaps.WriteProject(*row);
    SetRowData(*row, {{row_key::kLocation, gaps.Location()}, {row_key::kStandardFile, StandardFileOf(rules)}});
    return row;
}

/// The row of a foundation or wire has the columns of both families. A malformed voltage alone makes none: null.
RowPtr BothFamiliesRow(const ObjectGaps& gaps, const RuleElement& rules, std::initializer_list<KNode::Datum> names)
{
    if (!gaps.common.LacksAttributes() && !gaps.project.LacksAttributes())
        return nullptr;

    // If the project family alone lacks something, its path stands alone, even when the common
    // family has a malformed value. If the common family lacks something, Location() names the
    // families with gaps, but a malformed common value on top of that brings in both paths, even
    // when the project family has no gaps.
    CString location = gaps.projectFamily.Path();
    if (gaps.common.LacksAttributes())
        location = gaps.common.nonConforming.isEmpty() ? gaps.Location() : gaps.BothPaths();

    RowPtr row = MakeRow(names);
    gaps.WriteCommon(*row);
    gaps.WriteProject(*row);
    SetRowData(*row, {{row_key::kLocation, location}, {row_key::kStandardFile, StandardFileOf(rules)}});
    return row;
}

} // namespace

void LineObjects::CheckGroup(const GimEntry& group, StrainSectionWalk& strainSection)
{
    // Taken before the group is walked, so it reflects the towers of the earlier groups.
    // CheckTowerGroup asks for the text again after adding its own tower.
    const CString owner = strainSection.OwnerText();
    switch (GetGroupType(group)) {
    case GroupType::Tower:
        CheckTowerGroup(group, strainSection);
        break;
    case GroupType::Wire:
        // Each sub-device is first tried as a fitting and counts as a wire only if that fails. The
        // wire's type belongs to the group, so all wires of one group share it.
        for (const GimEntry& device : group.Children(entry_list::kSubDevices)) {
            if (!CheckWireFitting(device, owner))
                CheckWire(device, GetWireType(group), owner);
        }
        break;
    case GroupType::Cross:
        for (const GimEntry& crossing : group.Children(entry_list::kSubDevices))
            CheckCrossing(crossing, owner);
        break;
    case GroupType::Unknown:
        break;
    }
}

void LineObjects::CheckTowerGroup(const GimEntry& group, StrainSectionWalk& strainSection)
{
    const GimEntry tower = group.Child(gim_link::kTower);
    const CString number = tower.Family().Value(gim_key::kTowerNumber);
    // Done whatever modules are wanted, since owner texts and the ranges in section and strain
    // section rows depend on it. It must precede OwnerText() below, or the strings' parts would be
    // filed under a text that lacks this tower.
    strainSection.towers.Add(number);
    if (Makes(TowerAttributes))
        CheckTower(tower, number);

    const CString owner = strainSection.OwnerText();
    for (const GimEntry& string : group.Children(entry_list::kStrings)) {
        // The string's model is opened only when one of the two part modules is wanted.
        if (Makes(FittingAttributes) || Makes(InsulatorAttributes))
            CheckStringParts(ModelByExtension(string), owner);
        if (Makes(StringAttributes))
            CheckInsulatorString(string, number);
    }
    if (Makes(BaseAttributes)) {
        for (const GimEntry& base : group.Children(entry_list::kBases))
            CheckTowerBase(base, number);
    }
}

void LineObjects::CheckTower(const GimEntry& tower, const CString& number)
{
    m_rows.Meet(TowerAttributes);
    const RuleElement& rules = FindRules(m_ruleRoot, u"TOWER"_s);
    if (const ObjectGaps gaps = CompareObject(rules, tower); gaps.Any()) {
        RowPtr row =
            FailedFamiliesRow(gaps, rules, {TypeOf(gaps, row_key::kTowerType), {row_key::kTowerNumber, number}});
        // Towers and strings also get this third write for malformed values; the rows of fittings
        // and insulators do without it.
        gaps.WriteNonConforming(*row);
        m_rows.Add(TowerAttributes, std::move(row));
    }
}

void LineObjects::CheckInsulatorString(const GimEntry& string, const CString& towerNumber)
{
    m_rows.Meet(StringAttributes);
    const RuleElement& rules = FindRules(m_ruleRoot, u"STRING"_s);
    if (const ObjectGaps gaps = CompareObject(rules, string); gaps.Any()) {
        RowPtr row =
            FailedFamiliesRow(gaps, rules, {{row_key::kOwnerTower, towerNumber}, TypeOf(gaps, row_key::kStringType)});
        gaps.WriteNonConforming(*row);
        m_rows.Add(StringAttributes, std::move(row));
    }
}

// The strings of a line are made of the same few parts, which would only repeat their rows.
void LineObjects::CheckStringParts(const GimEntry& model, const CString& owner)
{
    // Inserting a known pair leaves the size unchanged, so growth means that the part is new.
    // Calling this also records the part, so it must be asked once per check.
    const auto isNew = [this](const GimEntry& part, const CString& namedOwner) {
        const qsizetype known = m_checkedParts.size();
        m_checkedParts.insert({part.Id(), namedOwner});
        return m_checkedParts.size() > known;
    };
    // A part is either a fitting or an insulator, so what one loop has seen never stops the other.
    if (Makes(FittingAttributes)) {
        for (const GimEntry& fitting : m_models.FindSolids(model, device_type::kFitting)) {
            // The owner belongs to the key because the row names it: a fitting used in two strings
            // under one owner is checked once, but again under another owner.
            if (isNew(fitting, owner))
                CheckStringFitting(fitting, owner);
        }
    }
    if (Makes(InsulatorAttributes)) {
        for (const GimEntry& insulator : m_models.FindSolids(model, device_type::kInsulator)) {
            // An insulator's row names no owner, so the empty owner makes one check serve all the
            // strings that this object walks.
            if (isNew(insulator, {}))
                CheckInsulator(insulator);
        }
    }
}

void LineObjects::CheckStringFitting(const GimEntry& fitting, const CString& owner)
{
    m_rows.Meet(FittingAttributes);
    const RuleElement& rules = FindRules(m_ruleRoot, device_type::kFitting);
    if (const ObjectGaps gaps = CompareModel(rules, fitting); gaps.Any()) {
        m_rows.Add(
            FittingAttributes,
            FailedFamiliesRow(gaps, rules, {TypeOf(gaps, row_key::kType), {row_key::kOwnerStrainSection, owner}}));
    }
}

void LineObjects::CheckInsulator(const GimEntry& insulator)
{
    m_rows.Meet(InsulatorAttributes);
    // The presence of the material key alone decides which rules apply; its value is not looked
    // at.
    const bool isDisc = insulator.Family().Has(family_key::kMaterial);
    const RuleElement& rules = FindRules(m_ruleRoot, isDisc ? u"DISCINSULATOR"_s : u"COMPINSULATOR"_s);
    if (const ObjectGaps gaps = CompareModel(rules, insulator); gaps.Any()) {
        // The comparison uses the rules of the disc or composite kind, but the standard file in
        // the row comes from the general insulator rules.
        m_rows.Add(InsulatorAttributes, FailedFamiliesRow(gaps, FindRules(m_ruleRoot, device_type::kInsulator),
                                                          {TypeOf(gaps, row_key::kType)}));
    }
}

void LineObjects::CheckTowerBase(const GimEntry& base, const CString& towerNumber)
{
    m_rows.Meet(BaseAttributes);
    const RuleElement& rules = FindRules(m_ruleRoot, u"BASE"_s);
    const ObjectGaps gaps = CompareObject(rules, base);
    // A null row means that neither family lacks an attribute or a value, so nothing may be added.
    if (RowPtr row =
            BothFamiliesRow(gaps, rules, {{row_key::kOwnerTower, towerNumber}, TypeOf(gaps, row_key::kBaseType)}))
        m_rows.Add(BaseAttributes, std::move(row));
}

// The result tells what the device is, not whether it passed. It must be true even when its module
// is not wanted, or CheckGroup would go on to check a spacer or damper as a wire.
bool LineObjects::CheckWireFitting(const GimEntry& device, const CString& owner)
{
    // The device type stands in the model that the device links to, not in the device itself.
    const auto kind = kWireFittingModules.find(ModelByExtension(device).Value(gim_key::kDeviceType));
    if (kind == kWireFittingModules.end())
        return false;

    const auto& [element, module] = *kind;
    m_rows.Meet(module);
    if (!Makes(module))
        return true;
    const RuleElement& rules = FindRules(m_ruleRoot, element);
    if (const ObjectGaps gaps = CompareWireFitting(rules, device); gaps.Any()) {
        m_rows.Add(module, FailedFamiliesRow(gaps, rules,
                                             {TypeOf(gaps, row_key::kType), {row_key::kOwnerStrainSection, owner}}));
    }
    return true;
}

void LineObjects::CheckWire(const GimEntry& wire, WireType type, const CString& owner)
{
    // Must come before the at() below, which throws for a type without an entry.
    if (type == WireType::Unknown)
        return;
    const WireKind& kind = kWireKinds.at(type);
    if (!Makes(kind.module))
        return;
    m_rows.Meet(kind.module);
    const RuleElement& rules = FindRules(m_ruleRoot, kind.element);
    const ObjectGaps gaps = CompareObject(rules, wire);
    // As with foundations, a malformed value alone gives a null row and is not reported.
    if (RowPtr row = BothFamiliesRow(gaps, rules, {{row_key::kOwnerStrainSection, owner}, TypeOf(gaps, kind.typeKey)}))
        m_rows.Add(kind.module, std::move(row));
}

void LineObjects::CheckCrossing(const GimEntry& crossing, const CString& owner)
{
    if (!Makes(CrossingAttributes))
        return;
    // The kind comes from the code in the .mod file found through the crossing's model, so the
    // model has to be resolved before any rules can be chosen.
    const CrossingKind* kind =
        FindCrossingKind(crossing.Open(GimFolder::Mod, m_models.FindDevModelFile(crossing.Model())));
    if (!kind)
        return;
    // Met only once the kind is known, so a crossed object with an unlisted code leaves no trace
    // in this module.
    m_rows.Meet(CrossingAttributes);
    const RuleElement& rules = FindRules(m_ruleRoot, kind->element);
    const GimEntry family = crossing.Family();
    // A crossing is compared through its own family alone, against the project part of its kind's
    // rules, while the standard file is read from the kind's whole rule element. Unlike for wires,
    // a malformed value is enough for a row.
    if (const AttributeGaps gaps = CompareRuleList(FindRules(rules, kProjectProperty), family); gaps.Any()) {
        m_rows.Add(CrossingAttributes,
                   GapsRow(gaps, family.Path(), StandardFileOf(rules),
                           {{row_key::kCrossing, kind->label}, {row_key::kOwnerStrainSection, owner}}));
    }
}
