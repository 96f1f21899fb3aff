// The scene nodes of the models of one parsed package, in local metres. A file is meshed once, and its node is shared
// by all who show it, so nobody may change it. Any number of threads may ask at once; the nodes outlive the library.
#pragma once

#include "host/gim/geometry/lattice_tower.h"
#include "host/gim/ifc/ifc_geometry.h"
#include "host/gim/parser/gim_node.h"
#include "host/toolkit/parallel.h"

namespace qmr::gim {

/// The name of a lattice tower's model within the node of its device, which tells the tower from what its device
/// holds besides.
inline const std::string kTowerModelName = "Tower";

/// The bytes of a node's entry; empty when the package lacks it.
std::string_view ContentOf(const IGIMNode& node);

class CModelLibrary
{
public:
    using NodePtr = osg::ref_ptr<osg::Node>;

    /// Which models of a device are shown.
    struct Selection
    {
        const IGIMNode* device = nullptr;
        /// Those of this sub-device alone…
        std::optional<int> subDevice;
        /// …or all but those of these sub-devices.
        std::vector<int> leftOut;
        /// Chooses among the variants of a tower.
        std::optional<double> nominalHeight;

        auto operator<=>(const Selection&) const = default;
    };

    /// Meshes, on all cores, the files of these devices and IFC files. Optional: what is missing is meshed on demand.
    void Prepare(const std::vector<const IGIMNode*>& devicesAndIfcFiles);

    /// A model or mesh without its matrix, or an IFC level with all below it. An empty group when it has no geometry.
    NodePtr GetModelNode(const IGIMNode& node);

    /// These two are null when there is no geometry.
    NodePtr GetDeviceNode(const Selection& selection);
    /// Of the IFC object alone, placed within its file.
    NodePtr GetIfcNode(const IGIMNode& level);

    /// Where a string hangs, in the frame of the tower's device.
    std::optional<osg::Vec3d> FindHangPoint(const IGIMNode& towerDevice, const CString& name);

private:
    using Entry = CGimPackage::Entry;

    struct ModelFile
    {
        osg::ref_ptr<osg::Geometry> geometry;
        std::optional<TowerFile> tower;
    };

    const ModelFile& GetFile(const IGIMNode& model);
    const std::map<int, NodePtr>& GetIfcFile(const IGIMNode& level);
    NodePtr GetModel(const IGIMNode& model, std::optional<double> nominalHeight);
    NodePtr Assemble(const Selection& selection);

    toolkit::OnceCache<const Entry*, ModelFile> m_files;
    toolkit::OnceCache<const Entry*, std::map<int, NodePtr>> m_ifcFiles;
    toolkit::OnceCache<std::pair<const Entry*, CString>, NodePtr> m_repainted;
    toolkit::OnceCache<std::pair<const Entry*, int>, NodePtr> m_towers;
    toolkit::OnceCache<Selection, NodePtr> m_devices;
};

} // namespace qmr::gim
