/*
 * Answers questions about a model by following the files that it names, mostly by recursion: its
 * geometry file, colour, fittings and solids. The answers go through memos, and a nested file is
 * asked for through the same method, so it passes through the memo too. ReachedDepthLimit tells
 * whether any of these memos hit its limit.
 */
#include "check_engine/package/model_walker.h"

#include "host/toolkit/paths.h"

#include <algorithm>

using toolkit::HasExtension;

namespace {

QStringList SolidModelNames(const GimEntry& entry)
{
    // The upper-case form finds the keys however the file cases them.
    return entry.With(KeyForm::UpperCase).Names(entry_list::kSolidModels);
}

ModelColor ReadAssemblyColor(const GimEntry& assembly)
{
    for (const CString& key : {u"COLOR0"_s, u"COLOR"_s}) {
        if (const CString color = assembly.With(KeyForm::UpperCase).Value(key); !color.isEmpty())
            return {color, assembly.Path()};
    }
    // An assembly without a colour still gives a result, which ends the search in
    // ReadDevModelColor.
    return {kNoModelColor, assembly.Path()};
}

bool IsFitting(const GimEntry& file)
{
    const CString type = file.With(KeyForm::UpperCase).Value(gim_key::kDeviceType);
    return type.compare(device_type::kFitting, Qt::CaseInsensitive) == 0;
}

} // namespace

// Tries the solids from last to first and stops at the first that leads to a file. With a.phm,
// b.dev and c.phm, c is asked first and a only if both others give nothing. Other extensions are
// skipped.
CString ModelWalker::FindDevModelFile(const GimEntry& model)
{
    return m_modelFiles.Get(model, [this](const GimEntry& model) {
        CString file;
        for (QStringList solids = SolidModelNames(model); file.isEmpty() && !solids.isEmpty();) {
            const CString solid = solids.takeLast();
            if (HasExtension(solid, u".phm"))
                file = FindPhmModelFile(model.Open(GimFolder::Phm, solid));
            else if (HasExtension(solid, u".dev"))
                file = FindDevModelFile(model.Open(GimFolder::Dev, solid));
        }
        return file;
    });
}

// A .mod or .stl that the assembly lists itself wins at once, even after nested assemblies were
// searched. Otherwise the last nested assembly with a file decides: x.phm, y.phm, z.mod gives
// z.mod, and without z.mod the file of y, or that of x if y has none.
CString ModelWalker::FindPhmModelFile(const GimEntry& assembly)
{
    return m_modelFiles.Get(assembly, [this](const GimEntry& assembly) {
        CString lastNested;
        for (const CString& solid : SolidModelNames(assembly)) {
            if (HasExtension(solid, u".mod") || HasExtension(solid, u".stl"))
                return solid;
            if (!HasExtension(solid, u".phm"))
                continue;
            if (const CString nested = FindPhmModelFile(assembly.Open(GimFolder::Phm, solid)); !nested.isEmpty())
                lastNested = nested;
        }
        return lastNested;
    });
}

CString ModelWalker::FindDevSubDeviceModelFile(const GimEntry& model)
{
    return m_subDeviceModelFiles.Get(model, [this](const GimEntry& model) {
        const GimEntry keys = model.With(KeyForm::UpperCase);
        // Only a model without sub-devices is judged by its own solids. Once it has some, its own
        // solids are not consulted, even if no part leads to a file.
        if (keys.Number(entry_list::kSubDevices.count) == 0)
            return FindDevModelFile(model);

        CString file;
        for (QStringList parts = keys.Names(entry_list::kSubDevices); file.isEmpty() && !parts.isEmpty();) {
            if (const CString part = parts.takeLast(); HasExtension(part, u".dev"))
                file = FindDevSubDeviceModelFile(model.Open(GimFolder::Dev, part));
        }
        return file;
    });
}

std::optional<ModelColor> ModelWalker::ReadDevModelColor(const GimEntry& model)
{
    return m_colors.Get(model, [this](const GimEntry& model) {
        std::optional<ModelColor> color;
        for (QStringList solids = SolidModelNames(model); !color && !solids.isEmpty();) {
            const CString solid = solids.takeLast();
            if (HasExtension(solid, u".phm"))
                color = ReadAssemblyColor(model.Open(GimFolder::Phm, solid));
            else if (HasExtension(solid, u".dev"))
                color = ReadDevModelColor(model.Open(GimFolder::Dev, solid));
        }
        return color;
    });
}

QStringList ModelWalker::FindFittings(const GimEntry& file)
{
    return m_fittings.Get(file, [this](const GimEntry& file) {
        QStringList fittings;
        // Every value is followed if its extension fits, whatever its key, so references under
        // unexpected keys count as well.
        for (const auto& [key, value] : file.Map()) {
            if (!HasExtension(value, u".dev") && !HasExtension(value, u".cbm"))
                continue;
            const GimEntry child = file.OpenByExtension(value.toString());
            if (IsFitting(child))
                fittings += child.Name();
            // A fitting is searched as well, since it may hold further fittings. Several branches
            // can reach the same one, hence the removal of duplicates below.
            fittings += FindFittings(child);
        }
        fittings.removeDuplicates();
        return fittings;
    });
}

std::vector<GimEntry> ModelWalker::FindSolids(const GimEntry& model, const CString& deviceType)
{
    // Each device type has a memo of its own, because the same model gives different solids for
    // different types. Only direct solids are looked at, and the type must match exactly,
    // including case.
    return m_solidsByType[deviceType].Get(model, [deviceType](const GimEntry& model) {
        QStringList names = model.Names(entry_list::kSolidModels);
        names.removeDuplicates();
        std::vector<GimEntry> solids;
        for (const CString& name : names) {
            if (const GimEntry solid = model.OpenByExtension(name); solid.Value(gim_key::kDeviceType) == deviceType)
                solids.push_back(solid);
        }
        return solids;
    });
}

bool ModelWalker::ReachedDepthLimit() const
{
    return m_modelFiles.ReachedDepthLimit() || m_subDeviceModelFiles.ReachedDepthLimit() ||
           m_colors.ReachedDepthLimit() || m_fittings.ReachedDepthLimit() ||
           std::any_of(m_solidsByType.cbegin(), m_solidsByType.cend(),
                       [](const auto& memo) { return memo.ReachedDepthLimit(); });
}
