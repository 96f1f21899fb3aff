/*
 * Turns the entities of one IFC file into nodes below the file's node. The relations are gathered
 * into maps by id first, because the walk needs each object's members and property sets at hand.
 * It then descends from the IFCPROJECT entities, so an object that none of them reaches gets no
 * node. ParentFor fits each object into the fixed order of levels, and PropertySet caches values
 * that several objects may share.
 */
#include "host/gim/parser/ifc_structure_parser.h"

namespace qmr::gim {
namespace {

constexpr int kMaxDepth = 32;

// Positions of arguments. A relation has two sides, whose order depends on its type.
constexpr size_t kGuid = 0;
constexpr size_t kName = 2;
constexpr size_t kObjectType = 4;
constexpr size_t kFirstSide = 4;
constexpr size_t kSecondSide = 5;

NodeKind KindOf(std::string_view type)
{
    // Other types count as products, IFCSPACE included, so AddObject has to test for spaces
    // itself.
    static const std::map<std::string_view, NodeKind> levels{{"IFCPROJECT", NodeKind::IfcProject},
                                                             {"IFCSITE", NodeKind::IfcSite},
                                                             {"IFCBUILDING", NodeKind::IfcBuilding},
                                                             {"IFCBUILDINGSTOREY", NodeKind::IfcStorey}};
    const auto level = levels.find(type);
    return level == levels.end() ? NodeKind::IfcProduct : level->second;
}

CString StandInName(NodeKind kind)
{
    return kind == NodeKind::IfcSite ? u"场地"_s : kind == NodeKind::IfcBuilding ? u"建筑"_s : u"未分层"_s;
}

void Relate(std::unordered_map<int, std::vector<int>>& lists, const std::vector<int>& owners,
            const std::vector<int>& ids)
{
    // One side of a sound relation is a single entity.
    if (owners.size() > 1 && ids.size() > 1)
        return;
    // One owner with three ids gets a list of three; three objects that share one property set
    // each get that set.
    for (const int owner : owners)
        lists[owner].insert(lists[owner].end(), ids.begin(), ids.end());
}

} // namespace

void CIfcStructureParser::Parse()
{
    ReadRelations();
    for (const auto& [id, entity] : m_step.GetEntities())
        if (KindOf(entity.type) == NodeKind::IfcProject)
            AddObject(entity, &m_file, 0);
}

void CIfcStructureParser::ReadRelations()
{
    for (const auto& [id, entity] : m_step.GetEntities()) {
        if (entity.type == "IFCRELAGGREGATES")
            Relate(m_members, entity.Ids(kFirstSide), entity.Ids(kSecondSide));
        else if (entity.type == "IFCRELCONTAINEDINSPATIALSTRUCTURE")
            Relate(m_members, entity.Ids(kSecondSide), entity.Ids(kFirstSide));
        else if (entity.type == "IFCRELDEFINESBYPROPERTIES")
            Relate(m_setsOfObject, entity.Ids(kFirstSide), entity.Ids(kSecondSide));
    }
}

void CIfcStructureParser::AddObject(const Entity& object, IGIMNode* parent, int depth)
{
    // The set ends cycles and gives an object that two relations name a single node, under the one
    // walked first.
    if (depth == kMaxDepth || !m_placed.insert(object.id).second)
        return;
    // A space leaves the parent as it is, so its members join the level around it.
    if (object.type != "IFCSPACE") {
        const NodeKind kind = KindOf(object.type);
        parent = AddLevel(kind, ParentFor(kind, parent), object.Text(kName));
        Describe(*parent, object);
    }
    for (const int id : m_members[object.id])
        if (const Entity* member = m_step.Find(id))
            AddObject(*member, parent, depth + 1);
}

IGIMNode* CIfcStructureParser::ParentFor(NodeKind kind, IGIMNode* near)
{
    // A product within a product climbs to the storey. The climb ends at the file at the latest,
    // whose kind is below the IFC levels.
    while (near->GetKind() >= kind)
        near = near->GetParent();
    for (int level = int(near->GetKind()) + 1; level < int(kind); ++level) {
        IGIMNode*& standIn = m_standIns[near];
        if (!standIn)
            standIn = AddLevel(NodeKind(level), near, StandInName(NodeKind(level)));
        near = standIn;
    }
    return near;
}

IGIMNode* CIfcStructureParser::AddLevel(NodeKind kind, IGIMNode* parent, const CString& name)
{
    IGIMNode* node = m_file.GetProject().AddNode(kind, m_file.GetEntry());
    node->m_name = name;
    node->m_properties.push_back({gim_key::kName, name});
    parent->AddChild(node);
    return node;
}

void CIfcStructureParser::Describe(IGIMNode& node, const Entity& object)
{
    node.m_ifcId = object.id;
    std::vector<KeyValue>& properties = node.m_properties;
    properties.push_back({gim_key::kCategory, object.Text(kObjectType)});
    properties.push_back({u"IFC类型"_s, CString::fromLatin1(object.type.data(), qsizetype(object.type.size()))});
    properties.push_back({gim_key::kGuid, object.Text(kGuid)});
    for (const int id : m_setsOfObject[object.id])
        std::ranges::copy(PropertySet(id), std::back_inserter(properties));
}

const std::vector<KeyValue>& CIfcStructureParser::PropertySet(int id)
{
    // The entry is made before the id is checked, so an unknown id yields an empty list.
    const auto [found, isNew] = m_propertySets.try_emplace(id);
    const Entity* set = m_step.Find(id);
    if (!isNew || !set)
        return found->second;

    // A quantity set lists its members one argument later than a property set, and a quantity has
    // its unit before its value, hence 3 instead of 2.
    const bool isQuantities = set->type == "IFCELEMENTQUANTITY";
    for (const int propertyId : set->Ids(isQuantities ? kSecondSide : kFirstSide)) {
        const Entity* property = m_step.Find(propertyId);
        if (const CString value = property ? property->Text(isQuantities ? 3 : 2) : CString(); !value.isEmpty())
            found->second.push_back({property->Text(0), value});
    }
    return found->second;
}

} // namespace qmr::gim
