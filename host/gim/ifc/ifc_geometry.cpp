// The only file that includes the geometry headers of IFC++, which are slow to compile.
#include "host/gim/ifc/ifc_geometry.h"

#include "host/gim/geometry/form.h"

#include <ifcpp/IFC4/include/IfcSpace.h>
#include <ifcpp/geometry/Carve/GeometryConverter.h>
#include <ifcpp/reader/ReaderSTEP.h>

#include <mutex>

namespace qmr::gim {
namespace {

using Appearances = std::vector<shared_ptr<AppearanceData>>;

const Colour kPlainColour(206, 202, 194, 255);

/// The colour of the surfaces, or else `inherited`.
Colour ColourOf(const Appearances& appearances, const Colour& inherited)
{
    for (const shared_ptr<AppearanceData>& appearance : appearances) {
        if (!appearance || appearance->m_apply_to_geometry_type == AppearanceData::GEOM_TYPE_CURVE ||
            appearance->m_apply_to_geometry_type == AppearanceData::GEOM_TYPE_TEXT)
            continue;
        const vec4& colour = appearance->m_color_diffuse;
        return MakeColour(osg::Vec4d(colour.r(), colour.g(), colour.b(), colour.a()) * 255, 255);
    }
    return inherited;
}

void AddFaces(Mesh& mesh, const std::vector<shared_ptr<carve::mesh::MeshSet<3>>>& sets)
{
    for (const auto& set : sets) {
        for (auto face = set->faceBegin(); face != set->faceEnd(); ++face) {
            Loop outline;
            for (const auto& edge : **face)
                outline.emplace_back(edge.vert->v.x, edge.vert->v.y, edge.vert->v.z);
            AddFace(mesh, {outline});
        }
    }
}

/// An object also has boxes, axes and plans.
bool IsBody(const RepresentationData& representation)
{
    const std::wstring& identifier = representation.m_representation_identifier;
    return identifier != L"Box" && identifier != L"Axis" && identifier != L"FootPrint" && identifier != L"Clearance" &&
           representation.m_representation_type != L"BoundingBox";
}

Mesh MeshProduct(ProductShapeData& product)
{
    Mesh mesh;
    const Colour productColour = ColourOf(product.getAppearances(), kPlainColour);
    for (const shared_ptr<RepresentationData>& representation : product.m_vec_representations) {
        if (!IsBody(*representation))
            continue;
        const Colour bodyColour = ColourOf(representation->m_vec_representation_appearances, productColour);
        for (const shared_ptr<ItemShapeData>& item : representation->m_vec_item_data) {
            Mesh piece;
            AddFaces(piece, item->m_meshsets);
            AddFaces(piece, item->m_meshsets_open);
            piece.Paint(ColourOf(item->m_vec_item_appearances, bodyColour));
            mesh.Append(piece);
        }
    }
    return mesh;
}

/// The library throws types of its own that have no common base, here and in Read.
std::optional<IfcShape> Convert(GeometryConverter& converter, const shared_ptr<IfcProduct>& product)
try {
    auto shape = std::make_shared<ProductShapeData>(product->m_entity_id);
    shape->m_ifc_object_definition = product;
    converter.convertIfcProductShape(shape);
    Mesh mesh = MeshProduct(*shape);
    if (mesh.IsEmpty())
        return std::nullopt;
    return IfcShape{product->m_entity_id, std::move(mesh), osg::Matrixd(shape->getTransform().v)};
} catch (...) {
    return std::nullopt;
}

shared_ptr<BuildingModel> Read(std::string text)
try {
    auto model = std::make_shared<BuildingModel>();
    ReaderSTEP().loadModelFromString(text, model);
    return model;
} catch (...) {
    return nullptr;
}

} // namespace

std::vector<IfcShape> MeshIfcFile(std::string_view text)
{
    // The library keeps its tolerance in a global, and switches the process's locale while it reads.
    static std::mutex oneFileAtATime;
    const std::lock_guard lock(oneFileAtATime);

    std::vector<IfcShape> shapes;
    shared_ptr<BuildingModel> model = Read(std::string(text));
    if (!model)
        return shapes;
    carve::setEpsilon(1.5e-5 * model->getUnitConverter()->getLengthInMeterFactor());
    GeometryConverter converter(model);
    for (const auto& [id, entity] : model->getMapIfcEntities()) {
        const auto product = dynamic_pointer_cast<IfcProduct>(entity);
        if (!product || dynamic_pointer_cast<IfcFeatureElementSubtraction>(entity) ||
            dynamic_pointer_cast<IfcSpace>(entity))
            continue;
        if (std::optional<IfcShape> shape = Convert(converter, product))
            shapes.push_back(std::move(*shape));
    }
    model->unsetMessageCallBack();
    return shapes;
}

} // namespace qmr::gim
