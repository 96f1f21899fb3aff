// Questions about a GIM model and its file that need no 3D view. Higher libraries add to both namespaces.
#pragma once

#include "host/gim/parser/gim_project.h"
#include "host/gim/wrappers/gim_root.h"

namespace CGimCommonTools {

/// An attribute of the element's base family, or else a key of its entry, or else an attribute of its device.
CString GetPropertyValue(const CGimBase& element, const CString& key);

/// The elements with the tag below an element, each once and in the model's order. Unlike KNode::GetAllNode it also
/// finds the tower that a strain section shares with the one before.
std::vector<CGimBase> GetGimSubNodeListByType(const CGimBase& element, int tag);

/// The tower positions of a project, line or strain section along the line, each once.
std::vector<CGimTowerPackage> GetGimTowerPackageListInOrder(const CGimBase& element);

/// The wire groups that span from one tower position to the other, in either direction.
std::vector<CGimWirePackage> GetWireBy2Tower(const CGimTowerPackage& first, const CGimTowerPackage& second);

/// Empty when the crossed object has no model.
CGimMod GetGimModNodeByCrossSubDev(const CGimCrossSubDevice& crossed);

} // namespace CGimCommonTools

namespace CBusinessCommonTools {

/// The header's first field (see gim_file_type); empty when the file has none.
CString ReadGimFileType(const CString& path);

struct GimTypeMatch
{
    bool matches = false;
    CString typeName; ///< "变电", "输电", or empty when the package is of no known kind
};
GimTypeMatch IsTypeProjectGim(const CString& path, GimRootType projectKind);

/// Longitude, latitude and height of a "BLHA" text, which has the latitude first.
osg::Vec3d GetVec3d(const CString& blha);
/// Its angle in degrees, counter-clockwise.
double GetRotateNorth(const CString& blha);
/// Sixteen numbers as they stand; the identity for any other text.
osg::Matrixd GetMatrix(const CString& text);

} // namespace CBusinessCommonTools
