// The groups of attributes that describe a GIM element.
#pragma once

#include "host/gim/wrappers/gim_base.h"

namespace property_group {
inline const CString kProject = u"工程属性"_s;
inline const CString kCommon = u"公共属性"_s;
inline const CString kIfc = u"IFC属性"_s;
} // namespace property_group

using PropertyRows = std::vector<std::pair<CString, CString>>;

struct PropertyGroup
{
    CString name;
    PropertyRows rows;
};

/// Which of a system's three families stands in when it has no base family.
enum class SystemLevel { None, First, Second, Third };

/// By name in lower case; none for a null family.
PropertyRows GetFamilyRows(FamNode* family);

/// The element's own attributes, then those of its IFC object or of its devices. A group may have no rows.
std::vector<PropertyGroup> GetPropertyGroups(const CGimBase& element, SystemLevel level);
