// The attributes of a substation's devices and their parts, by device type and design stage.
#pragma once

#include "check_engine/attributes/attribute_gaps.h"

inline constexpr QStringView kVoltageName = u"电压等级";

enum class DesignStage { Preliminary, Construction };

/// The class name of a unit, system or device.
CString GetClassifyName(const GimEntry& entity);

class StationDevices
{
public:
    StationDevices(const RuleElement& ruleRoot, DesignStage stage, RowsByCategory& rows)
        : m_ruleRoot(ruleRoot), m_stage(stage), m_rows(rows)
    {
    }

    void CheckDeviceLevel(const GimEntry& device, const CString& systemClass);

private:
    struct Device
    {
        CString name;
        CString type;
        CString standardFile;
    };

    /// Null when the device passes.
    RowPtr DeviceRow(const GimEntry& device, const std::vector<const RuleElement*>& typeRules) const;
    void CheckPartLevel(const GimEntry& part, const Device& device);
    const RuleElement& SelectStageElement(const RuleElement& rules) const;

    const RuleElement& m_ruleRoot;
    DesignStage m_stage;
    RowsByCategory& m_rows;
};
