// The two files from which the lists of start and end towers are filled, and the towers that their entries stand for.
#pragma once

#include "host/gim/wrappers/gim_line.h"
#include "host/toolkit/result.h"

#include <QHash>

class CTowerLists
{
public:
    static CString GetStartFile();
    static CString GetEndFile();

    /// Lists the towers of every loaded line package. Both files keep their root, so one that cannot be read is not
    /// written.
    toolkit::Status WriteStartFile();
    /// Lists the towers of the start tower's project; none when the id is no tower's.
    toolkit::Status WriteEndFile(const CString& startId) const;

    /// By the "Data" of its entry, which names the tower's project by its place in the list and the tower by its
    /// entry; empty for the entry of a project.
    CGimTowerPackage FindTower(const CString& id) const { return m_towers.value(id).tower; }

private:
    struct ListedTower
    {
        CGimTowerPackage tower;
        int projectNumber = 0; ///< the place of its project in the start list, from 1
    };

    QHash<CString, ListedTower> m_towers;
};
