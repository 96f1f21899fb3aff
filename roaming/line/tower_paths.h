// The routes from one tower to another along the strain sections of a line section.
#pragma once

#include "host/gim/wrappers/gim_line.h"

struct TowerPath
{
    std::vector<CGimTowerPackage> towers;
    /// The numbers of the first and the last tower, and of those between at which three strain sections or more meet.
    QStringList keyNumbers;
};

/// There is none from a tower to itself, nor to a tower of another line section.
std::vector<TowerPath> FindTowerPaths(const CGimTowerPackage& start, const CGimTowerPackage& end);
