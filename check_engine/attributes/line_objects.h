// The attributes of what stands in a line's groups: towers, strings and their parts, foundations, wires, wire fittings
// and crossed objects.
#pragma once

#include "check_engine/attributes/attribute_gaps.h"
#include "check_engine/package/model_walker.h"
#include "check_engine/package/project_structure.h"

#include <set>

class LineObjects
{
public:
    /// Only the work of `modules` is done.
    LineObjects(const RuleElement& ruleRoot, ModelWalker& models, RowsByCategory& rows,
                const std::set<CheckModuleType>& modules)
        : m_ruleRoot(ruleRoot), m_models(models), m_rows(rows), m_modules(modules)
    {
    }

    /// A tower group adds its tower to the strain section.
    void CheckGroup(const GimEntry& group, StrainSectionWalk& strainSection);

private:
    void CheckTowerGroup(const GimEntry& group, StrainSectionWalk& strainSection);
    void CheckTower(const GimEntry& tower, const CString& number);
    void CheckInsulatorString(const GimEntry& string, const CString& towerNumber);
    void CheckStringParts(const GimEntry& model, const CString& owner);
    void CheckStringFitting(const GimEntry& fitting, const CString& owner);
    void CheckInsulator(const GimEntry& insulator);
    void CheckTowerBase(const GimEntry& base, const CString& towerNumber);

    /// False when the sub-device is no spacer, damper or fitting.
    bool CheckWireFitting(const GimEntry& device, const CString& owner);
    void CheckWire(const GimEntry& wire, WireType type, const CString& owner);
    void CheckCrossing(const GimEntry& crossing, const CString& owner);

    bool Makes(CheckModuleType type) const { return m_modules.contains(type); }

    const RuleElement& m_ruleRoot;
    ModelWalker& m_models;
    RowsByCategory& m_rows;
    const std::set<CheckModuleType>& m_modules;
    QSet<std::pair<const void*, CString>> m_checkedParts; ///< with the owner that their row would name
};
