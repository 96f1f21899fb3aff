/*
 * Builds the node graph of a package by following file names from entry to entry. ParseTop finds
 * the starting structure; ParseStructure reads an entry once, attaches its device and descends
 * into the structures that its keys name. A structure with a device has parts instead, which
 * AddParts creates anew for each equipment. The whole walk shares m_structures, m_ifcFiles and the
 * two depth counters. Cancelling makes the walk return early, and Parse then reports that in place
 * of a result.
 */
#include "host/gim/parser/package_parser.h"

#include "host/gim/parser/entry_keys.h"
#include "host/gim/parser/ifc_structure_parser.h"
#include "host/toolkit/paths.h"

namespace qmr::gim {
namespace {

constexpr int kMaxDepth = 32;

std::vector<const CGimPackage::Entry*> EntriesWithExtension(const CGimPackage& package, QStringView extension)
{
    std::vector<const CGimPackage::Entry*> entries;
    for (const CGimPackage::Entry& entry : package.GetEntries())
        if (toolkit::HasExtension(entry.first, extension))
            entries.push_back(&entry);
    return entries;
}

/// The first entry of a kind that no other of that kind names.
const CGimPackage::Entry* FindUnnamed(const CGimPackage& package, GimFolder folder, QStringView extension)
{
    const auto entries = EntriesWithExtension(package, extension);
    std::unordered_set<const CGimPackage::Entry*> named;
    // If a.cbm names b.cbm, a.cbm is the one found. Values that resolve to nothing add null, which
    // matches no entry. When the entries name each other in a ring, the result is null.
    for (const auto* entry : entries)
        for (const KeyValue& pair : ReadKeyValues(entry->second))
            named.insert(package.Resolve(folder, pair.value));
    const auto found = std::ranges::find_if(entries, [&](const auto* entry) { return !named.contains(entry); });
    return found == entries.end() ? nullptr : *found;
}

bool BelongsToLine(const IGIMNode& node)
{
    const auto isLineList = [](const IGIMNode::Reference& reference) {
        return reference.role == gim_link::kSection || reference.role == gim_link::kTower;
    };
    return std::ranges::any_of(node.GetReferences(), isLineList);
}

} // namespace

toolkit::Result<std::unique_ptr<IProject>> ParsePackage(const CString& path, const ParseOptions& options)
{
    const auto package = CGimPackage::Open(path, {.isCancelled = options.isCancelled});
    if (!package)
        return package.Error();
    return ParsePackage(*package, path, options);
}

toolkit::Result<std::unique_ptr<IProject>> ParsePackage(CGimPackage::Ptr package, const CString& path,
                                                        const ParseOptions& options)
{
    auto project = std::make_unique<IProject>(path, std::move(package));
    if (const toolkit::Status parsed = CPackageParser(*project, options).Parse(); !parsed)
        return parsed.Error();
    return project;
}

CPackageParser::CPackageParser(IProject& project, ParseOptions options)
    : m_project(project), m_package(*project.GetPackage()), m_options(std::move(options)), m_devices(project)
{
}

toolkit::Status CPackageParser::Parse()
{
    m_project.m_top = ParseTop();
    // Comes before the null test, because a cancelled walk can also end without a top node, which
    // does not mean that the project file is absent.
    if (IsCancelled())
        return toolkit::Failure{u"已取消解析。"_s};
    if (!m_project.m_top)
        return toolkit::Failure{u"GIM包中没有工程文件project.cbm，也没有设备模型。"_s};
    m_project.m_rootType = FindRootType();
    return {};
}

IGIMNode* CPackageParser::ParseTop()
{
    const auto* entry = m_package.Resolve(GimFolder::Cbm, u"project.cbm"_s);
    IGIMNode* first = entry ? ParseStructure(*entry) : ParseLoneStructure();
    // A project.cbm that models a device itself is wrapped, as a lone structure is, so that the
    // top node refers to it as a child, where FindRootType looks.
    if (!first || (entry && !first->GetDevice()))
        return first;
    IGIMNode* top = m_project.AddNode(NodeKind::Structure, nullptr);
    AddReference(*top, {gim_link::kSubSystem, first});
    return top;
}

IGIMNode* CPackageParser::ParseLoneStructure()
{
    const auto* entry = FindUnnamed(m_package, GimFolder::Cbm, u".cbm");
    return entry ? ParseStructure(*entry) : ParseLoneDevice();
}

IGIMNode* CPackageParser::ParseLoneDevice()
{
    const auto* entry = FindUnnamed(m_package, GimFolder::Dev, u".dev");
    if (!entry)
        return nullptr;
    IGIMNode* structure = m_project.AddNode(NodeKind::Structure, nullptr);
    AddDevice(*structure, *entry);
    return structure;
}

IGIMNode* CPackageParser::ParseStructure(const CGimPackage::Entry& entry)
{
    // The null entry made here ends cycles: if A names B and B names A, the inner request finds
    // null and AddNamed leaves it out. `known` stays valid while the children add entries, because
    // an unordered_map keeps references through a rehash.
    const auto [found, isNew] = m_structures.try_emplace(&entry);
    IGIMNode*& known = found->second;
    if (!isNew || m_depth == kMaxDepth || IsCancelled())
        return known;
    IGIMNode* structure = ReadStructure(entry);
    ++m_depth;
    AddChildren(*structure);
    --m_depth;
    return known = structure;
}

IGIMNode* CPackageParser::ReadStructure(const CGimPackage::Entry& entry)
{
    IGIMNode* structure = m_project.AddNode(NodeKind::Structure, &entry);
    structure->m_properties = ReadKeyValues(entry.second);
    // The device has to be attached before AddChildren runs, which tells equipment from other
    // structures by it.
    if (const auto* device = m_package.Resolve(GimFolder::Dev, structure->GetProperty(gim_link::kObjectModel)))
        AddDevice(*structure, *device);
    structure->m_placement = ReadPlacement(structure->GetProperty(gim_key::kTransformMatrix),
                                           m_groupDepth > 0 ? LengthUnit::MetreIfPlausible : LengthUnit::Millimetre);
    return structure;
}

void CPackageParser::AddDevice(IGIMNode& structure, const CGimPackage::Entry& entry)
{
    IGIMNode* device = m_devices.Parse(entry);
    structure.AddChild(device);
    structure.m_name = device->GetName();
}

void CPackageParser::AddNamed(IGIMNode& parent, const CString& role, const CString& name, const CString& hangPoint)
{
    const auto* entry = toolkit::HasExtension(name, u".cbm") ? m_package.Resolve(GimFolder::Cbm, name) : nullptr;
    if (IGIMNode* child = entry ? ParseStructure(*entry) : nullptr)
        AddReference(parent, {role, child, hangPoint});
}

void CPackageParser::AddChildren(IGIMNode& structure)
{
    using namespace gim_link;
    if (structure.GetDevice())
        return AddParts(structure);

    const std::vector<KeyValue>& pairs = structure.m_properties;
    const bool isGroup = !structure.GetProperty(gim_key::kGroupType).isEmpty();
    // Raised only while the children are parsed, because ReadStructure chooses the length unit of
    // their matrices by it. The group's own matrix was read before, with the outer unit.
    m_groupDepth += isGroup;
    const CString single = structure.GetProperty(kSubSystem);
    AddNamed(structure, kSubSystem, single.isEmpty() ? structure.GetProperty(u"SUBSYSTEMS") : single);
    AddNamed(structure, kTower, structure.GetProperty(kTower));
    for (const CString& role : {kSubSystem, kSection, kStrainSection, kGroup, kTower, kBase, kSubDevice})
        for (const auto& [index, name] : ListOf(pairs, role))
            AddNamed(structure, role, name);
    // The two lists are joined by index: the string at 3 takes the hang point at 3, or an empty
    // one that operator[] adds when there is none.
    auto hangPoints = ListOf(pairs, kString, u".GPOINT");
    for (const auto& [index, name] : ListOf(pairs, kString, u".STRING"))
        AddNamed(structure, kString, name, hangPoints[index]);
    m_groupDepth -= isGroup;

    for (const auto& [index, name] : ListOf(pairs, kIfc))
        AddIfcFile(structure, name);
    AddIfcFile(structure, structure.GetProperty(u"IFCFILE"));
}

// A part takes its place from its equipment, so each equipment has part nodes of its own.
void CPackageParser::AddParts(IGIMNode& equipment)
{
    const auto names = ListOf(equipment.m_properties, gim_link::kSubDevice);
    if (names.empty())
        return;
    // A device may place the same entry several times. If X stands at the sub-device indexes 0 and
    // 1, the first part modelled by X takes one and erases it, which leaves the other for the next
    // part.
    std::multimap<const CGimPackage::Entry*, CDeviceParser::Placed> unclaimed;
    for (const CDeviceParser::Placed& subDevice : m_devices.GetSubDevices(*equipment.GetDevice()))
        unclaimed.emplace(subDevice.entry, subDevice);

    // Starting with null skips names that resolve to nothing, so `*entry` below has an entry to
    // read. Starting with the equipment's own entry keeps it from becoming its own part.
    std::unordered_set<const CGimPackage::Entry*> seen{nullptr, equipment.GetEntry()};
    for (const auto& [index, name] : names) {
        const auto* entry = m_package.Resolve(GimFolder::Cbm, name);
        if (!seen.insert(entry).second)
            continue;
        // Goes past m_structures, so the placement set below affects this equipment's part alone.
        // The part's own child keys are not followed.
        IGIMNode* part = ReadStructure(*entry);
        AddReference(equipment, {gim_link::kSubDevice, part});

        // A part without a match keeps the placement from its own keys, and kNoSubDevice.
        const auto* device = part->GetDevice() ? part->GetDevice()->GetEntry() : nullptr;
        if (const auto match = unclaimed.lower_bound(device); match != unclaimed.end() && match->first == device) {
            part->m_placement = match->second.placement;
            part->m_subDeviceIndex = match->second.subDeviceIndex;
            unclaimed.erase(match);
        }
    }
}

void CPackageParser::AddIfcFile(IGIMNode& structure, const CString& name)
{
    const auto* entry = m_package.Resolve(GimFolder::Dev, name);
    if (!entry)
        entry = m_package.Resolve(GimFolder::Cbm, name);
    // The first structure that names a file gets its node; the set keeps later ones from adding
    // the content again.
    if (!entry || !m_ifcFiles.insert(entry).second || IsCancelled())
        return;
    IGIMNode* file = m_project.AddNode(NodeKind::IfcFile, entry);
    file->m_name = file->GetFileName();
    structure.AddChild(file);
    if (m_options.withIfcContent)
        CIfcStructureParser(*file).Parse();
}

void CPackageParser::AddReference(IGIMNode& parent, IGIMNode::Reference reference)
{
    // Devices and IFC files go in through AddChild alone, so they are children without a
    // reference.
    parent.AddChild(reference.node);
    parent.m_references.push_back(std::move(reference));
}

// The content is a better witness than the header, which a bare archive lacks.
GimRootType CPackageParser::FindRootType() const
{
    // Sections or towers below the first child mean a line; other references below a child without
    // a device mean a substation. A single device shows neither, so the header decides.
    if (!m_project.m_top->GetReferences().empty()) {
        const IGIMNode& first = *m_project.m_top->GetReferences().front().node;
        if (BelongsToLine(first))
            return GimRootType::Line;
        if (!first.GetDevice() && !first.GetReferences().empty())
            return GimRootType::Substation;
    }
    return m_package.GetHeader().fileType == gim_file_type::kLine ? GimRootType::Line : GimRootType::Substation;
}

} // namespace qmr::gim
