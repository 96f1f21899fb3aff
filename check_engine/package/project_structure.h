// What several checks need to know about the structure of a substation and of a line.
#pragma once

#include "check_engine/package/gim_entry.h"

#include <QSet>

/// Visits the device files of every system of every unit.
void WalkSubstationDevices(const GimEntry& station, const std::function<void(const GimEntry& device)>& visit);

enum class GroupType { Tower, Wire, Cross, Unknown };
enum class WireType { Conductor, GroundWire, Adss, Unknown };

/// Both are strict about letter case. An OPGW is a ground wire.
GroupType GetGroupType(const GimEntry& group);
WireType GetWireType(const GimEntry& group);

/// The distinct tower numbers that a walk has met, in its order. Their range names a stretch of line.
class TowerNumbers
{
public:
    void Add(const CString& number);
    void Add(const TowerNumbers& others);

    /// Such as "N1~N5"; `fallback` before the first tower.
    CString Range(const CString& fallback = {}) const;

private:
    QStringList m_numbers;
    QSet<CString> m_known;
};

/// A strain section while its groups are being walked.
struct StrainSectionWalk
{
    GimEntry file;
    CString key; ///< under which its section names it, such as STRAINSECTION0
    TowerNumbers towers;

    /// What the rows of its wires, fittings and crossings call it: by the towers met so far.
    CString OwnerText() const { return towers.Range(key); }
};

/// The strain sections for which the section gives a file name.
std::vector<StrainSectionWalk> ListStrainSections(const GimEntry& section);
