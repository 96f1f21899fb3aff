// What is known about the package that is scored. Nothing here is owned; it all lasts as long as the project is open.
#pragma once

#include "check_engine/check_result.h"
#include "host/gim/gim_keys.h"

class IGim;

struct ScoreEvidence
{
    GimRootType kind = GimRootType::None;
    /// The root of its elements; null when the package could not be parsed.
    KNode* model = nullptr;
    /// The root of its check modules; null unless they are a full and valid verdict.
    const KNode* results = nullptr;
    /// The findings of other plug-ins; nothing while they have given no answer.
    std::optional<int> electricalGaps;
    std::optional<int> crossings;

    /// Null without results.
    const CheckModuleNode* FindModule(CheckModuleType type) const;
    std::vector<const CheckResultRow*> GetRows(CheckModuleType type) const;
    /// The completeness rows about one kind of a line's objects.
    std::vector<const CheckResultRow*> GetMissingModels(CheckObjectTag tag) const;
};

ScoreEvidence CollectEvidence(const IGim& item);

/// Where the check reports on one kind of a line's objects.
struct LineObjectKind
{
    CString name;
    CheckObjectTag missingModelTag;
    CheckModuleType attributeModule;
};

namespace line_object {
inline const LineObjectKind kTower{u"杆塔"_s, CheckObjectTag::Tower, CheckModuleType::TowerAttributes};
inline const LineObjectKind kConductor{u"导线"_s, CheckObjectTag::Conductor, CheckModuleType::ConductorAttributes};
inline const LineObjectKind kGroundWire{u"地线"_s, CheckObjectTag::GroundWire, CheckModuleType::GroundWireAttributes};
inline const LineObjectKind kAdss{u"ADSS"_s, CheckObjectTag::Adss, CheckModuleType::AdssAttributes};
inline const LineObjectKind kString{u"绝缘子串"_s, CheckObjectTag::String, CheckModuleType::StringAttributes};
inline const LineObjectKind kFoundation{u"基础"_s, CheckObjectTag::Base, CheckModuleType::BaseAttributes};
} // namespace line_object
