#include "host/gim/wrappers/gim_line.h"

CGimTowerPackage::HungString CGimTowerPackage::GetStringWithPoint(int index) const
{
    const CGimTowerSubDevice string = GetString(index);
    return {string, string.GetData(gim_key::kHangPoint)};
}
