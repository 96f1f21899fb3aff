// Follows the references from a model (.dev) down to its geometry, its colour and its fittings. Thousands of objects
// share a few models, so every answer is remembered.
#pragma once

#include "check_engine/package/walk_memo.h"

/// The colour text of a model that has geometry but no colour.
inline const CString kNoModelColor = u"无模型颜色"_s;

struct ModelColor
{
    CString color;
    CString path; ///< of the assembly that gave it
};

class ModelWalker
{
public:
    /// The name of one .mod or .stl file of the model, sought from its last solid backwards; empty when it has none.
    CString FindDevModelFile(const GimEntry& model);
    /// The same for the model's last sub-device that has one; a model without sub-devices answers for itself.
    CString FindDevSubDeviceModelFile(const GimEntry& model);

    /// The colour of the last assembly (.phm) below the model.
    std::optional<ModelColor> ReadDevModelColor(const GimEntry& model);

    /// The names of the fittings that the .cbm or .dev file refers to at any depth: depth first, each once.
    QStringList FindFittings(const GimEntry& file);

    /// The model's own solids of that DEVICETYPE, each once.
    std::vector<GimEntry> FindSolids(const GimEntry& model, const CString& deviceType);

    /// Whether any walk so far was cut off by the depth limit. A cut walk goes on from the cut once the cuts that it
    /// meets are answered, whatever the order of the models; but on a cycle longer than the limit a walker that had
    /// walked other models first may have found more, so walkers that split a walk between them find what one walk
    /// finds only without the limit.
    bool ReachedDepthLimit() const;

private:
    CString FindPhmModelFile(const GimEntry& assembly);

    WalkMemo<CString> m_modelFiles;
    WalkMemo<CString> m_subDeviceModelFiles;
    WalkMemo<std::optional<ModelColor>> m_colors;
    WalkMemo<QStringList> m_fittings;
    QHash<CString, WalkMemo<std::vector<GimEntry>>> m_solidsByType;
};
