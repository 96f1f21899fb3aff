// Parses the structure of an unpacked package, from "project.cbm" down to its devices and IFC files.
#pragma once

#include "host/gim/parser/device_parser.h"

#include <unordered_set>

namespace qmr::gim {

struct ParseOptions
{
    bool withIfcContent = true;
    std::function<bool()> isCancelled;
};

toolkit::Result<std::unique_ptr<IProject>> ParsePackage(const CString& path, const ParseOptions& options = {});
/// `path` only names the project.
toolkit::Result<std::unique_ptr<IProject>> ParsePackage(CGimPackage::Ptr package, const CString& path,
                                                        const ParseOptions& options = {});

class CPackageParser
{
public:
    CPackageParser(IProject& project, ParseOptions options);

    toolkit::Status Parse();

private:
    IGIMNode* ParseTop();
    IGIMNode* ParseLoneStructure();
    IGIMNode* ParseLoneDevice();
    IGIMNode* ParseStructure(const CGimPackage::Entry& entry);
    IGIMNode* ReadStructure(const CGimPackage::Entry& entry);
    void AddDevice(IGIMNode& structure, const CGimPackage::Entry& entry);
    void AddNamed(IGIMNode& parent, const CString& role, const CString& name, const CString& hangPoint = {});
    void AddChildren(IGIMNode& structure);
    void AddParts(IGIMNode& equipment);
    void AddIfcFile(IGIMNode& structure, const CString& name);
    static void AddReference(IGIMNode& parent, IGIMNode::Reference reference);
    GimRootType FindRootType() const;
    bool IsCancelled() const { return m_options.isCancelled && m_options.isCancelled(); }

    IProject& m_project;
    const CGimPackage& m_package;
    ParseOptions m_options;
    CDeviceParser m_devices;
    /// Null while the entry is being parsed.
    std::unordered_map<const CGimPackage::Entry*, IGIMNode*> m_structures;
    std::unordered_set<const CGimPackage::Entry*> m_ifcFiles;
    int m_depth = 0;
    int m_groupDepth = 0; ///< above 0 among the leaves of a line
};

} // namespace qmr::gim
