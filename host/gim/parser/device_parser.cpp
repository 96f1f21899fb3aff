/*
 * Builds a device node from an entry: its properties, a family child, then one child for each
 * model found at any permitted depth. GetPlaced resolves the direct references of one entry, and
 * Flatten and ModelsOf call each other to replace nested entries by their models. Devices and
 * flattened lists are kept by entry, so an entry used many times is expanded once; the count of
 * placed models is shared by all devices of the parser.
 */
#include "host/gim/parser/device_parser.h"

#include "host/gim/parser/entry_keys.h"
#include "host/toolkit/paths.h"

namespace qmr::gim {
namespace {

// Far beyond real packages; they stop nesting that would expand without bound.
constexpr int kMaxDepth = 32;
constexpr size_t kMaxModelsOfOneEntry = 20'000;
constexpr size_t kMaxPlacedModels = 2'000'000;

struct ListItem
{
    CString matrix;
    CString color;
};

const std::array<CString, 3> kLists{gim_link::kSolidModel, u"SOLIDS"_s, gim_link::kSubDevice};

/// Each list numbers its own matrices and colours from 0, so they belong to the list whose item came last.
std::array<std::map<int, ListItem>, 3> ReadListItems(const std::vector<KeyValue>& pairs)
{
    std::array<std::map<int, ListItem>, 3> items;
    // Matrices and colours that come before any list item count for the first list.
    size_t current = 0;
    for (const auto& [key, value] : pairs) {
        for (size_t list = 0; list < kLists.size(); ++list)
            if (IndexOf(key, kLists[list]))
                current = list;
        if (const auto index = IndexOf(key, gim_key::kTransformMatrix))
            items[current][*index].matrix = value;
        else if (const auto colorIndex = IndexOf(key, u"COLOR"))
            items[current][*colorIndex].color = value;
    }
    return items;
}

bool IsDeviceOfType(const std::vector<KeyValue>& pairs, QStringView type)
{
    return type.compare(ValueOf(pairs, gim_key::kDeviceType), Qt::CaseInsensitive) == 0;
}

bool IsMesh(QStringView name)
{
    return toolkit::HasExtension(name, u".stl");
}

bool IsModel(QStringView name)
{
    return toolkit::HasExtension(name, u".mod") || IsMesh(name);
}

// Takes the inner model by value, as the original stays in the kept list and is placed again for
// other references.
CDeviceParser::Placed Within(CDeviceParser::Placed inner, const CDeviceParser::Placed& outer)
{
    // With OSG's row vectors this applies the inner placement first and then the outer one. If
    // either is missing the result has none, since half a chain would put the model in a wrong
    // place.
    if (inner.placement && outer.placement)
        inner.placement->postMult(*outer.placement);
    else
        inner.placement.reset();
    // A model's own colour wins over that of the reference around it.
    if (inner.color.isEmpty())
        inner.color = outer.color;
    // Each level overwrites the index, so in the end it is the one from the outermost list: a
    // model nested as item 0 inside sub-device 2 gets 2.
    inner.subDeviceIndex = outer.subDeviceIndex;
    return inner;
}

} // namespace

IGIMNode* CDeviceParser::Parse(const CGimPackage::Entry& entry)
{
    // A reference to the map's slot, so the assignment below also records the node for the next
    // call with this entry.
    IGIMNode*& device = m_devices[&entry];
    if (device)
        return device;
    device = m_project.AddNode(NodeKind::Device, &entry);
    device->m_properties = ReadKeyValues(entry.second);
    // Needs the properties, which therefore have to be read first.
    device->m_name = device->GetProperty(gim_key::kSymbolName);
    device->AddChild(m_project.AddNode(NodeKind::Family, nullptr));

    for (const Placed& placed : Flatten(device->m_properties, 0)) {
        IGIMNode* model =
            m_project.AddNode(IsMesh(placed.entry->first) ? NodeKind::Mesh : NodeKind::Model, placed.entry);
        model->m_placement = placed.placement;
        model->m_color = placed.color;
        model->m_subDeviceIndex = placed.subDeviceIndex;
        device->AddChild(model);
    }
    return device;
}

std::vector<CDeviceParser::Placed> CDeviceParser::GetSubDevices(const IGIMNode& device) const
{
    // Only direct references are wanted here, so nothing is flattened and an item may be an entry
    // with models of its own.
    std::vector<Placed> placed = GetPlaced(device.GetProperties());
    std::erase_if(placed, [](const Placed& item) { return item.subDeviceIndex == IGIMNode::kNoSubDevice; });
    return placed;
}

std::vector<CDeviceParser::Placed> CDeviceParser::GetPlaced(const std::vector<KeyValue>& pairs) const
{
    const auto unit = IsDeviceOfType(pairs, gim_link::kString) ? LengthUnit::MetreIfPlausible : LengthUnit::Millimetre;
    // Not const, because looking up an item without matrix or colour below adds an empty one.
    auto items = ReadListItems(pairs);
    std::vector<Placed> placed;
    for (size_t list = 0; list < kLists.size(); ++list) {
        const bool isSubDevice = kLists[list] == gim_link::kSubDevice;
        for (const auto& [index, name] : ListOf(pairs, kLists[list])) {
            const ListItem& item = items[list][index];
            // A name that resolves to nothing is left out, but the others keep their numbers:
            // without item 1 the indices are 0 and 2.
            if (const auto* entry = Resolve(name))
                placed.push_back({entry, ReadPlacement(item.matrix, unit), item.color,
                                  isSubDevice ? index : IGIMNode::kNoSubDevice});
        }
    }
    return placed;
}

const std::vector<CDeviceParser::Placed>& CDeviceParser::ModelsOf(const CGimPackage::Entry& entry, int depth)
{
    // While an entry is being flattened its list is empty, which is where a cycle ends.
    const auto [found, isNew] = m_models.try_emplace(&entry);
    // This reference is held while Flatten adds further entries to m_models, so the map must be of
    // a kind that leaves its elements in place.
    std::vector<Placed>& models = found->second;
    if (isNew && depth < kMaxDepth)
        models = Flatten(ReadKeyValues(entry.second), depth);
    return models;
}

std::vector<CDeviceParser::Placed> CDeviceParser::Flatten(const std::vector<KeyValue>& pairs, int depth)
{
    std::vector<Placed> models;
    // The total is counted only while this entry still has room. It also grows for each level that
    // a model is passed up through: one that lies two entries deep counts three times.
    const auto hasRoom = [&] { return models.size() < kMaxModelsOfOneEntry && m_placedCount++ < kMaxPlacedModels; };
    for (const Placed& outer : GetPlaced(pairs)) {
        if (IsModel(outer.entry->first)) {
            if (hasRoom())
                models.push_back(outer);
            continue;
        }
        for (const Placed& inner : ModelsOf(*outer.entry, depth + 1)) {
            // Once a limit is reached the models gathered so far are kept, and the remaining
            // references are not expanded.
            if (!hasRoom())
                return models;
            models.push_back(Within(inner, outer));
        }
    }
    return models;
}

const CGimPackage::Entry* CDeviceParser::Resolve(const CString& name) const
{
    const CGimPackage& package = *m_project.GetPackage();
    // The extension alone picks the folder: models and meshes are looked for in MOD, and a name of
    // an unknown kind gives null, which GetPlaced skips.
    if (IsModel(name))
        return package.Resolve(GimFolder::Mod, name);
    if (toolkit::HasExtension(name, u".phm"))
        return package.Resolve(GimFolder::Phm, name);
    return toolkit::HasExtension(name, u".dev") ? package.Resolve(GimFolder::Dev, name) : nullptr;
}

} // namespace qmr::gim
