/*
 * Builds the nodes of the station first and then asks CAttributeRows for the rows of each in turn.
 * The rows stay outside the tree, in a map keyed by node address, so the nodes must not be rebuilt
 * afterwards. One flag marks a node that has rows itself, and MarkFoundBranches sets another on
 * the branches that lead to one.
 */
#include "check_ui/station/attribute_tree.h"

#include "check_ui/check_ui_keys.h"
#include "check_ui/sources/model_color_struct_data_source.h"
#include "check_ui/station/attribute_rows.h"
#include "panels/model_tree/station_tree.h"

namespace {

// Two systems of one name share a node in the model tree. Here each needs its own, for its findings.
KNode& AddSystem(KNode& unitNode, const CGimBDSystem& system)
{
    KNode& node = FindOrAddSystemGroup(unitNode, system);
    // The node found may stand for an earlier system of the same name. This test then fails, and
    // the system gets a second group and node with the same two names.
    if (CGimBase(&node) == system)
        return node;
    KNode& group = AddGroupNode(unitNode, model_tag::kFirstLevelGroup, node.GetParent()->GetText(model_key::kName));
    return AddElementNode(group, system, node.GetText(model_key::kName));
}

void AddEquipment(KNode& systemNode, const CGimBDEquipment& equipment)
{
    KNode& node = AddElementNode(systemNode, equipment, GetStationElementName(equipment));
    for (const CGimBDPart& part : equipment.GetParts())
        AddElementNode(node, part, part.GetPartName());
}

void AddUnit(KNode& stationNode, const CGimBDUnit& unit)
{
    KNode& unitNode = AddElementNode(stationNode, unit, GetStationElementName(unit));
    for (const CGimBDSystem& system : unit.GetSystems()) {
        KNode& systemNode = AddSystem(unitNode, system);
        for (const CGimBDEquipment& equipment : system.GetEquipment())
            AddEquipment(systemNode, equipment);
    }
}

void BuildAttributeTree(KNode& root, const CGimBDStation& station)
{
    KNode& stationNode = AddElementNode(root, station, station.GetFamValue(u"工程名称"_s));
    for (const CGimBDUnit& unit : station.GetUnits())
        AddUnit(stationNode, unit);
}

} // namespace

CAttributeTree::CAttributeTree(const CGimRoot& root, CMergedResults& results)
{
    if (const CGimBDStation station = root.GetBDStation())
        BuildAttributeTree(m_root, station);
    AttachAllAttributeRows(results);
}

void CAttributeTree::AttachAllAttributeRows(CMergedResults& results)
{
    // One instance serves the whole tree, because it remembers which findings are taken; a new one
    // per node would hand them out again.
    CAttributeRows findings(results);
    for (KNode* node : m_root.GetAllNode()) {
        if (std::unique_ptr<KNode> rows = findings.TakeRows(CGimBase(node)); rows->GetNodeCount() > 0) {
            node->SetData(tree_flag::kHasFindings, true);
            m_rows[node] = std::move(rows);
        }
    }
    // Runs after the loop, since the match is a lookup in the finished m_rows.
    MarkFoundBranches(m_root, [this](const KNode& node) { return m_rows.contains(&node); });
}

KNode* CAttributeTree::FindRows(const KNode* node) const
{
    const auto found = m_rows.find(node);
    return found == m_rows.end() ? nullptr : found->second.get();
}
