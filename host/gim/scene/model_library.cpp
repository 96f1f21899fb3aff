/*
 * Turns model files into nodes that many elements can share. GetDeviceNode leads through Assemble
 * and GetModel to GetFile, while IFC levels go through GetIfcFile. Files are keyed by their
 * package entry, and whatever depends on more than the file, such as tower variant, colour or
 * selection, has a wider key of its own. Prepare merely fills the file caches ahead of time; a
 * file it did not see is read on request.
 */
#include "host/gim/scene/model_library.h"

#include "host/gim/geometry/foundation.h"
#include "host/gim/geometry/model_text.h"
#include "host/gim/geometry/stl_model.h"
#include "host/gim/geometry/xml_model.h"
#include "host/gim/scene/detail_levels.h"
#include "host/gim/scene/shared_child.h"

#include <osg/MatrixTransform>

#include <unordered_set>

namespace qmr::gim {
namespace {

using Instance = SharedChild<osg::MatrixTransform>;

bool IsModel(const IGIMNode* node)
{
    // Nodes without an entry are left out, since the entry is both the source of the content and
    // the key of the caches.
    return (node->GetKind() == NodeKind::Model || node->GetKind() == NodeKind::Mesh) && node->GetEntry();
}

bool IsSelected(const IGIMNode& model, const CModelLibrary::Selection& selection)
{
    const int index = model.GetSubDeviceIndex();
    // A chosen sub-device admits its own index alone, and the list of those left out then plays no
    // part.
    return selection.subDevice ? index == *selection.subDevice : std::ranges::count(selection.leftOut, index) == 0;
}

/// "R,G,B[,A]", where A is the opacity in percent, or of 255 when it exceeds 100; 0 is opaque.
std::optional<Colour> ParseColour(const CString& text)
{
    std::vector<double> numbers = NumbersIn(text.toStdString());
    if (numbers.size() < 3)
        return std::nullopt;
    // Adds an opacity of 0 when there are three numbers and cuts off whatever follows the fourth.
    // An opacity of 50 is then taken of 100, and one of 128 of 255.
    numbers.resize(4);
    return MakeColour({numbers[0], numbers[1], numbers[2], numbers[3]}, numbers[3] > 100 ? 255 : 100);
}

} // namespace

std::string_view ContentOf(const IGIMNode& node)
{
    const CGimPackage::Entry* entry = node.GetEntry();
    // The view points into the package's bytes and copies nothing, so it must not outlive them.
    return entry ? std::string_view(entry->second.constData(), size_t(entry->second.size())) : std::string_view();
}

void CModelLibrary::Prepare(const std::vector<const IGIMNode*>& devicesAndIfcFiles)
{
    std::unordered_set<const Entry*> seen;
    std::vector<const IGIMNode*> files;
    for (const IGIMNode* node : devicesAndIfcFiles) {
        // Many elements refer to the same device, so an entry already seen is passed over.
        if (!node || !seen.insert(node->GetEntry()).second)
            continue;
        if (node->GetKind() == NodeKind::IfcFile)
            files.push_back(node);
        for (const IGIMNode* model : node->GetChildren()) {
            if (IsModel(model) && seen.insert(model->GetEntry()).second)
                files.push_back(model);
        }
    }
    // The largest files go first, so that a long one does not start last and keep the other cores
    // waiting.
    std::ranges::sort(files, std::greater(), [](const IGIMNode* file) { return ContentOf(*file).size(); });
    toolkit::ForEachInParallel(files, [this](const IGIMNode* file) {
        if (IsModel(file))
            GetFile(*file);
        else
            GetIfcFile(*file);
    });
}

CModelLibrary::NodePtr CModelLibrary::GetModelNode(const IGIMNode& node)
{
    // A model file stands by itself; for anything else the node gathers the level's own shape and,
    // by recursion, those of its children.
    if (IsModel(&node))
        return new SharedChild<osg::Group>(GetModel(node, std::nullopt));
    const osg::ref_ptr<osg::Group> group = new SharedChild<osg::Group>(GetIfcNode(node));
    for (const IGIMNode* child : node.GetChildren())
        group->addChild(GetModelNode(*child));
    return group;
}

CModelLibrary::NodePtr CModelLibrary::GetDeviceNode(const Selection& selection)
{
    // Keyed by the whole selection, so equal selections share one assembled node.
    return selection.device ? m_devices.Get(selection, [&] { return Assemble(selection); }) : nullptr;
}

CModelLibrary::NodePtr CModelLibrary::GetIfcNode(const IGIMNode& level)
{
    if (level.GetIfcId() == 0)
        return nullptr;
    const std::map<int, NodePtr>& nodes = GetIfcFile(level);
    const auto found = nodes.find(level.GetIfcId());
    // A level for which the file yields no shape gives null.
    return found == nodes.end() ? nullptr : found->second;
}

std::optional<osg::Vec3d> CModelLibrary::FindHangPoint(const IGIMNode& towerDevice, const CString& name)
{
    for (const IGIMNode* model : towerDevice.GetChildren() | std::views::filter(IsModel)) {
        if (const std::optional<TowerFile>& tower = GetFile(*model).tower) {
            // The first tower file that knows the name decides. Its point is moved by the model's
            // matrix into the coordinates of the device.
            if (const std::optional<osg::Vec3d> point = tower->FindHangPoint(name))
                return *point * model->GetMatrix();
        }
    }
    return std::nullopt;
}

const CModelLibrary::ModelFile& CModelLibrary::GetFile(const IGIMNode& model)
{
    // The result is shared by the nodes that refer to this entry, so a node's own colour or matrix
    // must not enter here.
    return m_files.Get(model.GetEntry(), [&]() -> ModelFile {
        const std::string_view content = ContentOf(model);
        // The kind decides for STL and a leading '<' for XML. The rest is tried as a tower, and
        // what is not recognised is read as a foundation.
        const bool isStl = model.GetKind() == NodeKind::Mesh, isXml = Trimmed(content).starts_with('<');
        if (!isStl && !isXml && TowerFile::Recognises(content))
            return {.tower = TowerFile(content)};
        const Mesh mesh = isStl ? MeshStlModel(content) : isXml ? MeshXmlModel(content) : MeshFoundation(content);
        return {.geometry = mesh.IsEmpty() ? nullptr : ToGeometry(mesh)};
    });
}

const std::map<int, CModelLibrary::NodePtr>& CModelLibrary::GetIfcFile(const IGIMNode& level)
{
    return m_ifcFiles.Get(level.GetEntry(), [&] {
        std::map<int, NodePtr> nodes;
        for (const IfcShape& shape : MeshIfcFile(ContentOf(level))) {
            NodePtr& node = nodes[shape.id] = new Instance(WithSolidLevels(ToGeometry(shape.mesh)), shape.placement);
            // Computes the bound while the node still belongs to this thread alone, before others
            // can share it.
            node->getBound();
        }
        return nodes;
    });
}

CModelLibrary::NodePtr CModelLibrary::GetModel(const IGIMNode& model, std::optional<double> nominalHeight)
{
    const ModelFile& file = GetFile(model);
    if (file.tower) {
        // Heights that lead to the same variant share one tower node, as the key holds the variant
        // and not the height.
        const int variant = file.tower->FindVariant(nominalHeight);
        return m_towers.Get({model.GetEntry(), variant}, [&] { return MakeTowerNode(file.tower->Build(variant)); });
    }
    if (!file.geometry || model.GetColor().isEmpty())
        return file.geometry;
    return m_repainted.Get({model.GetEntry(), model.GetColor()}, [&] {
        const std::optional<Colour> colour = ParseColour(model.GetColor());
        // A colour with fewer than three numbers leaves the geometry as it is.
        return colour ? Repainted(*file.geometry, *colour) : file.geometry;
    });
}

CModelLibrary::NodePtr CModelLibrary::Assemble(const Selection& selection)
{
    const osg::ref_ptr assembly = new osg::Group;
    bool hasTower = false;
    for (const IGIMNode* model : selection.device->GetChildren() | std::views::filter(IsModel)) {
        if (!IsSelected(*model, selection))
            continue;
        const bool isTower = GetFile(*model).tower.has_value();
        // A model other than a tower is skipped when its matrix is missing or unusable; a tower
        // then stands at the identity.
        const bool isPlaced = model->GetPlacement() && IsUsablePlacement(*model->GetPlacement());
        // Exporters write a degenerate matrix for tower bodies, and mean the identity.
        if (const NodePtr node = isPlaced || isTower ? GetModel(*model, selection.nominalHeight) : nullptr) {
            const osg::ref_ptr instance = new Instance(node, isPlaced ? model->GetMatrix() : osg::Matrixd());
            if (isTower)
                instance->setName(kTowerModelName);
            assembly->addChild(instance);
            hasTower |= isTower;
        }
    }
    // An assembly in which nothing has any extent becomes null, so callers place nothing. Asking
    // also computes the bound before the node is shared.
    if (!assembly->getBound().valid())
        return nullptr;
    // Tower nodes bring their own levels from MakeTowerNode, so an assembly with a tower is not
    // merged or simplified again.
    return hasTower ? NodePtr(assembly) : WithSolidLevels(assembly);
}

} // namespace qmr::gim
