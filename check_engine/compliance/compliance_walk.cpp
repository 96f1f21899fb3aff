#include "check_engine/compliance/compliance_walk.h"

#include "check_engine/package/project_structure.h"
#include "check_engine/package/walk_memo.h"
#include "host/toolkit/paths.h"

using namespace entry_list;

ComplianceWalk::ComplianceWalk(const RuleElement& ruleRoot)
{
    for (const RuleElement* section : ruleRoot.GetChildren())
        m_sections.try_emplace(section->GetName(), ReadComplianceRules(*section));
}

std::vector<RowPtr> ComplianceWalk::CheckSubstation(const GimEntry& project) &&
{
    CheckProject(project, kSubSystems, &ComplianceWalk::CheckF2System);
    return std::move(m_rows);
}

std::vector<RowPtr> ComplianceWalk::CheckLine(const GimEntry& project) &&
{
    CheckProject(project, kSections, &ComplianceWalk::CheckSection);
    return std::move(m_rows);
}

void ComplianceWalk::CheckProject(const GimEntry& project, const ListKeys& topChildren, Step checkChild)
{
    ApplyRules(u"PROJECT", project);
    if (const auto top = FindTopFile(project); top && !top->IsEmpty()) {
        ApplyRules(u"F1SYSTEM", *top);
        CheckChildren(*top, topChildren, checkChild);
    }
}

void ComplianceWalk::CheckChildren(const GimEntry& parent, const ListKeys& list, Step checkChild)
{
    for (const GimEntry& child : parent.Children(list)) {
        if (!child.IsEmpty())
            (this->*checkChild)(child);
    }
}

void ComplianceWalk::CheckF2System(const GimEntry& unit)
{
    ApplyRulesOnce(u"F2SYSTEM", unit);
    CheckChildren(unit, kSubSystems, &ComplianceWalk::CheckF3System);
}

void ComplianceWalk::CheckF3System(const GimEntry& system)
{
    ApplyRulesOnce(u"F3SYSTEM", system);
    CheckChildren(system, kSubSystems, &ComplianceWalk::CheckF4System);
}

void ComplianceWalk::CheckF4System(const GimEntry& device)
{
    ApplyRulesOnce(u"F4SYSTEM", device);
    const GimEntry model = device.Model();
    if (model.Has(kSubDevices.count) || !model.Has(kSolidModels.count)) {
        ApplyRulesOnce(u"DEVDEV", model);
        CheckSubDevices(model);
    } else {
        CheckSolidModels(model);
    }
    CheckChildren(device, kSubDevices, &ComplianceWalk::CheckPart);
}

void ComplianceWalk::CheckPart(const GimEntry& part)
{
    ApplyRulesOnce(u"PART", part);
    CheckSubDevices(part.Model());
}

void ComplianceWalk::CheckSubDevices(const GimEntry& model)
{
    for (const GimEntry& subDevice : model.Children(kSubDevices, GimFolder::Dev)) {
        ApplyRulesOnce(u"DEVPHM", subDevice);
        CheckSolidModels(subDevice);
    }
}

void ComplianceWalk::CheckSection(const GimEntry& section)
{
    ApplyRulesOnce(u"F2SYSTEM", section);
    CheckChildren(section, kStrainSections, &ComplianceWalk::CheckStrainSection);
}

void ComplianceWalk::CheckStrainSection(const GimEntry& strainSection)
{
    ApplyRulesOnce(u"F3SYSTEM", strainSection);
    CheckChildren(strainSection, kGroups, &ComplianceWalk::CheckGroup);
}

void ComplianceWalk::CheckGroup(const GimEntry& group)
{
    switch (GetGroupType(group)) {
    case GroupType::Tower:
        ApplyRulesOnce(u"TOWERGROUP", group);
        CheckTowerDevice(group.Child(gim_link::kTower));
        CheckChildren(group, kStrings, &ComplianceWalk::CheckTowerDevice);
        CheckChildren(group, kBases, &ComplianceWalk::CheckTowerDevice);
        break;
    case GroupType::Wire:
        ApplyRulesOnce(u"WIREGROUP", group);
        CheckChildren(group, kSubDevices, &ComplianceWalk::CheckWireDevice);
        break;
    case GroupType::Cross:
        ApplyRulesOnce(u"CROSSGROUP", group);
        CheckChildren(group, kSubDevices, &ComplianceWalk::CheckCrossDevice);
        break;
    case GroupType::Unknown:
        ReportUnknownTypeOnce(group, gim_key::kGroupType, u"GROUPTYPE=TOWER、WIRE、CROSS"_s);
        break;
    }
}

void ComplianceWalk::CheckTowerDevice(const GimEntry& device)
{
    ApplyRulesOnce(u"TOWERDEV", device);
    CheckObjectModel(device);
}

void ComplianceWalk::CheckWireDevice(const GimEntry& device)
{
    const CString entity = device.Value(gim_key::kEntityName).toUpper();
    if (entity != u"WIRE" && entity != u"WIRE_DEVICE") {
        ReportUnknownTypeOnce(device, gim_key::kEntityName, u"ENTITYNAME=WIRE_DEVICE,WIRE"_s);
        return;
    }
    ApplyRulesOnce(entity == u"WIRE" ? u"WIRE" : u"WIREDEV", device);
    CheckObjectModel(device);
}

void ComplianceWalk::CheckCrossDevice(const GimEntry& device)
{
    ApplyRulesOnce(u"CROSS", device);
    CheckObjectModel(device, ModelFamily::Optional);
}

void ComplianceWalk::CheckObjectModel(const GimEntry& object, ModelFamily modelFamily)
{
    const GimEntry model = object.Model();
    ApplyRulesOnce(u"DEV", model, modelFamily);
    CheckSolidModels(model);
}

void ComplianceWalk::CheckSolidModels(const GimEntry& model, int depth)
{
    if (depth == kMaxWalkDepth || !m_walkedModels.insert(model.Id()).second)
        return;
    for (const CString& name : model.Names(kSolidModels)) {
        if (toolkit::HasExtension(name, u".phm")) {
            ApplyRulesOnce(u"PHM", model.Open(GimFolder::Phm, name));
        } else if (toolkit::HasExtension(name, u".dev")) {
            const GimEntry solid = model.Open(GimFolder::Dev, name);
            ApplyRulesOnce(u"DEVPHM", solid);
            CheckSolidModels(solid, depth + 1);
        }
    }
}

void ComplianceWalk::ApplyRules(QStringView section, const GimEntry& entry, ModelFamily modelFamily)
{
    if (const auto rules = m_sections.find(section); rules != m_sections.end())
        CheckRules(rules->second, entry, modelFamily, m_rows);
}

void ComplianceWalk::ApplyRulesOnce(QStringView section, const GimEntry& entry, ModelFamily modelFamily)
{
    if (!entry.IsEmpty() && m_checkedFiles.insert(entry.Id()).second)
        ApplyRules(section, entry, modelFamily);
}

void ComplianceWalk::ReportUnknownTypeOnce(const GimEntry& entry, const CString& key, const CString& remark)
{
    if (m_checkedFiles.insert(entry.Id()).second)
        m_rows.push_back(UnknownTypeRow(entry, key, remark));
}
