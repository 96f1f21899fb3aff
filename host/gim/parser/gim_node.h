// A node of a parsed package. An entry is parsed once however often it is named, so the nodes form a graph without
// cycles; their IProject owns them, and they do not change after parsing.
//
//     Structure (.cbm) > Structure…, Device, IfcFile
//     Device (.dev)    > Family, then every Model (.mod) and Mesh (.stl) of its assemblies and sub-devices
//     IfcFile          > IfcProject > IfcSite > IfcBuilding > IfcStorey > IfcProduct
#pragma once

#include "host/gim/package/entry_text.h"
#include "host/gim/package/gim_package.h"

#include <span>

namespace qmr::gim {

class IProject;

enum class NodeKind {
    Structure = 2,
    Device,
    Family,
    Model,
    IfcFile,
    IfcProject,
    IfcSite,
    IfcBuilding,
    IfcStorey,
    IfcProduct,
    Mesh,
};

class IGIMNode
{
public:
    /// How an entry names a child.
    struct Reference
    {
        CString role; ///< one of gim_link
        IGIMNode* node = nullptr;
        CString hangPoint; ///< of an insulator string
    };

    static constexpr int kNoSubDevice = -1;

    IGIMNode(IProject& project, NodeKind kind, const CGimPackage::Entry* entry)
        : m_project(project), m_kind(kind), m_entry(entry)
    {
    }
    Q_DISABLE_COPY_MOVE(IGIMNode)

    IProject& GetProject() const { return m_project; }
    NodeKind GetKind() const { return m_kind; }
    /// The entry that it was read from: for an IFC level, the IFC file. Null for a node that stands in for a file
    /// which the package lacks.
    const CGimPackage::Entry* GetEntry() const { return m_entry; }
    /// The entry's name without folder and extension.
    CString GetFileName() const;
    /// A device's symbol name, which its structure shares; an IFC file's or object's name.
    const CString& GetName() const { return m_name; }

    /// The first node that named it.
    IGIMNode* GetParent() const { return m_parent; }
    std::span<IGIMNode* const> GetChildren() const { return m_children; }
    /// The children of a structure, with the keys that name them.
    std::span<const Reference> GetReferences() const { return m_references; }
    /// The device that models a structure, or null.
    IGIMNode* GetDevice() const;

    /// The place within the parent, with the translation in METRES: of equipment in the station, of a part in its
    /// equipment, of a line's leaf in its tower position, of a model in its device. Nothing when it is malformed.
    const std::optional<osg::Matrixd>& GetPlacement() const { return m_placement; }
    osg::Matrixd GetMatrix() const { return m_placement.value_or(osg::Matrixd()); }
    /// Of a model: the "R,G,B[,A]" that its assembly gives it; empty when it keeps its own colours.
    const CString& GetColor() const { return m_color; }
    /// Of a model: the direct sub-device of its device that it belongs to. Of a part: the sub-device of its
    /// equipment's device that it stands for, whose models the part draws in place of the equipment.
    int GetSubDeviceIndex() const { return m_subDeviceIndex; }
    /// Of an IFC level: its number in the file ("#12"); 0 for a level that the file leaves out.
    int GetIfcId() const { return m_ifcId; }

    /// The keys of a structure or device in the file's order; the attributes of an IFC level.
    const std::vector<KeyValue>& GetProperties() const { return m_properties; }
    /// Ignores the key's case; empty when absent.
    CString GetProperty(QStringView key) const;
    /// One of gim_family, or the family that another key of the entry names ("BASEFAMILY1"); null when there is none.
    FamNode* GetFamily(const CString& name) const;

private:
    friend class CPackageParser;
    friend class CDeviceParser;
    friend class CIfcStructureParser;

    void AddChild(IGIMNode* child);

    IProject& m_project;
    NodeKind m_kind;
    const CGimPackage::Entry* m_entry;
    IGIMNode* m_parent = nullptr;
    CString m_name;
    CString m_color;
    int m_subDeviceIndex = kNoSubDevice;
    int m_ifcId = 0;
    std::optional<osg::Matrixd> m_placement = osg::Matrixd();
    std::vector<KeyValue> m_properties;
    std::vector<IGIMNode*> m_children;
    std::vector<Reference> m_references;
};

} // namespace qmr::gim

using qmr::gim::IGIMNode;
