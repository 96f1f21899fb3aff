// Reads the spatial structure of an IFC file into five levels of nodes: project, site, building, storey and product.
// A level that the file leaves out gets a stand-in; spaces and the parts of products are flattened into their storey.
#pragma once

#include "host/gim/parser/gim_project.h"
#include "host/gim/parser/step_file.h"

#include <unordered_map>
#include <unordered_set>

namespace qmr::gim {

class CIfcStructureParser
{
public:
    explicit CIfcStructureParser(IGIMNode& file) : m_file(file), m_step(file.GetEntry()->second) {}

    void Parse();

private:
    using Entity = CStepFile::Entity;

    void ReadRelations();
    void AddObject(const Entity& object, IGIMNode* parent, int depth);
    IGIMNode* ParentFor(NodeKind kind, IGIMNode* near);
    IGIMNode* AddLevel(NodeKind kind, IGIMNode* parent, const CString& name);
    void Describe(IGIMNode& node, const Entity& object);
    const std::vector<KeyValue>& PropertySet(int id);

    IGIMNode& m_file;
    CStepFile m_step;
    std::unordered_map<int, std::vector<int>> m_members;
    std::unordered_map<int, std::vector<int>> m_setsOfObject;
    std::unordered_map<int, std::vector<KeyValue>> m_propertySets;
    std::unordered_map<IGIMNode*, IGIMNode*> m_standIns;
    std::unordered_set<int> m_placed;
};

} // namespace qmr::gim
