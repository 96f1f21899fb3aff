// Parses .dev entries, and flattens their assemblies and sub-devices into lists of placed models.
#pragma once

#include "host/gim/parser/gim_project.h"

#include <unordered_map>

namespace qmr::gim {

class CDeviceParser
{
public:
    /// An entry that a device or an assembly places.
    struct Placed
    {
        const CGimPackage::Entry* entry = nullptr;
        std::optional<osg::Matrixd> placement;
        CString color;
        int subDeviceIndex = IGIMNode::kNoSubDevice;
    };

    explicit CDeviceParser(IProject& project) : m_project(project) {}

    /// The same node for the same entry.
    IGIMNode* Parse(const CGimPackage::Entry& entry);
    /// The direct sub-devices of a device.
    std::vector<Placed> GetSubDevices(const IGIMNode& device) const;
    /// Every entry that the keys of a device or an assembly name.
    std::vector<Placed> GetPlaced(const std::vector<KeyValue>& pairs) const;

private:
    const std::vector<Placed>& ModelsOf(const CGimPackage::Entry& entry, int depth);
    std::vector<Placed> Flatten(const std::vector<KeyValue>& pairs, int depth);
    const CGimPackage::Entry* Resolve(const CString& name) const;

    IProject& m_project;
    std::unordered_map<const CGimPackage::Entry*, IGIMNode*> m_devices;
    std::unordered_map<const CGimPackage::Entry*, std::vector<Placed>> m_models;
    size_t m_placedCount = 0;
};

} // namespace qmr::gim
