// Walks a package and applies to each file the section of the compliance rules that its place calls for. A file is
// judged once, by the first section that reaches it. A file that is absent is reported by the rule that names it.
#pragma once

#include "check_engine/compliance/compliance_rules.h"

#include <unordered_set>

class ComplianceWalk
{
public:
    explicit ComplianceWalk(const RuleElement& ruleRoot);

    std::vector<RowPtr> CheckSubstation(const GimEntry& project) &&;
    std::vector<RowPtr> CheckLine(const GimEntry& project) &&;

private:
    using Step = void (ComplianceWalk::*)(const GimEntry&);

    void CheckProject(const GimEntry& project, const ListKeys& topChildren, Step checkChild);
    void CheckChildren(const GimEntry& parent, const ListKeys& list, Step checkChild);

    void CheckF2System(const GimEntry& unit);
    void CheckF3System(const GimEntry& system);
    void CheckF4System(const GimEntry& device);
    void CheckPart(const GimEntry& part);
    void CheckSubDevices(const GimEntry& model);

    void CheckSection(const GimEntry& section);
    void CheckStrainSection(const GimEntry& strainSection);
    void CheckGroup(const GimEntry& group);
    void CheckTowerDevice(const GimEntry& device);
    void CheckWireDevice(const GimEntry& device);
    void CheckCrossDevice(const GimEntry& device);
    void CheckObjectModel(const GimEntry& object, ModelFamily modelFamily = ModelFamily::Required);

    void CheckSolidModels(const GimEntry& model, int depth = 0);

    void ApplyRules(QStringView section, const GimEntry& entry, ModelFamily modelFamily = ModelFamily::Required);
    void ApplyRulesOnce(QStringView section, const GimEntry& entry, ModelFamily modelFamily = ModelFamily::Required);
    void ReportUnknownTypeOnce(const GimEntry& entry, const CString& key, const CString& remark);

    std::map<CString, ComplianceRules, std::less<>> m_sections;
    std::unordered_set<const void*> m_checkedFiles;
    std::unordered_set<const void*> m_walkedModels;
    std::vector<RowPtr> m_rows;
};
