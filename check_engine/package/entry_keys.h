// The lists and keys of a package's entries that the checks read, beyond the host's vocabulary.
#pragma once

#include "host/gim/gim_keys.h"

#include <charconv>

/// A count and the indexed keys that it counts, such as STRINGS.NUM with STRING0.STRING, STRING1.STRING…
struct ListKeys
{
    explicit ListKeys(const CString& listStem, CString keySuffix = {})
        : count(listStem + u"S.NUM"_s), stem(listStem), suffix(std::move(keySuffix))
    {
    }

    CString At(int index) const
    {
        CString key;
        return At(index, key);
    }
    /// The same, written into `key`, which a loop can reuse.
    const CString& At(int index, CString& key) const
    {
        char digits[12];
        const char* end = std::to_chars(std::begin(digits), std::end(digits), index).ptr;
        key.resize(0);
        key.append(stem).append(QLatin1StringView(digits, end - digits)).append(suffix);
        return key;
    }

    CString count;
    CString stem;
    CString suffix;
};

namespace entry_list {
inline const ListKeys kSubSystems(gim_link::kSubSystem);
inline const ListKeys kSubDevices(gim_link::kSubDevice);
inline const ListKeys kSolidModels(gim_link::kSolidModel);
inline const ListKeys kSections(gim_link::kSection);
inline const ListKeys kStrainSections(gim_link::kStrainSection);
inline const ListKeys kGroups(gim_link::kGroup);
inline const ListKeys kStrings(gim_link::kString, u".STRING"_s);
inline const ListKeys kBases(gim_link::kBase);
} // namespace entry_list

namespace family_key {
inline const CString kMaterial = u"MATERIAL"_s;
inline const CString kNameInProject = u"工程中名称"_s;
} // namespace family_key

namespace device_type {
inline const CString kInsulator = u"INSULATOR"_s;
inline const CString kFitting = u"FITTINGS"_s;
} // namespace device_type
