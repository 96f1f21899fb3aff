// IfcMesher SKIPPED < FILE.ifc: the faces of the file's products, from IFC++. It is a program of its own because a
// damaged file can crash or hang that library, which also keeps its tolerance in a global and switches the locale.
//
// The output is native doubles. Each product but the first SKIPPED gives, as soon as it is done:
//     product = the count of the numbers that follow, id, 16 of its placement, items to the end
//     item    = red, green, blue, opacity (0 to 1), count of faces, faces
//     face    = count of corners, x y z of each
#include <ifcpp/IFC4/include/IfcSpace.h>
#include <ifcpp/geometry/Carve/GeometryConverter.h>
#include <ifcpp/reader/ReaderSTEP.h>

#include <csignal>
#include <cstdio>
#include <iostream>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

using Numbers = std::vector<double>;
using Colour = std::array<double, 4>;

constexpr Colour kPlainColour{0.81, 0.79, 0.76, 1};

/// The colour of the surfaces, or else `inherited`.
Colour ColourOf(const std::vector<shared_ptr<AppearanceData>>& appearances, const Colour& inherited)
{
    for (const shared_ptr<AppearanceData>& appearance : appearances) {
        if (!appearance || appearance->m_apply_to_geometry_type == AppearanceData::GEOM_TYPE_CURVE ||
            appearance->m_apply_to_geometry_type == AppearanceData::GEOM_TYPE_TEXT)
            continue;
        const vec4& colour = appearance->m_color_diffuse;
        return {colour.r(), colour.g(), colour.b(), colour.a()};
    }
    return inherited;
}

void AddItem(Numbers& numbers, const ItemShapeData& item, const Colour& colour)
{
    numbers.insert(numbers.end(), colour.begin(), colour.end());
    const size_t faceCount = numbers.size();
    numbers.push_back(0);
    for (const auto* sets : {&item.m_meshsets, &item.m_meshsets_open}) {
        for (const auto& set : *sets) {
            for (auto face = set->faceBegin(); face != set->faceEnd(); ++face) {
                ++numbers[faceCount];
                numbers.push_back(double((*face)->nVertices()));
                for (const auto& edge : **face)
                    numbers.insert(numbers.end(), {edge.vert->v.x, edge.vert->v.y, edge.vert->v.z});
            }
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

/// The library throws types of its own that have no common base.
Numbers Convert(GeometryConverter& converter, const shared_ptr<IfcProduct>& product)
try {
    auto shape = std::make_shared<ProductShapeData>(product->m_entity_id);
    shape->m_ifc_object_definition = product;
    converter.convertIfcProductShape(shape);

    Numbers numbers{double(product->m_entity_id)};
    std::ranges::copy(shape->getTransform().v, std::back_inserter(numbers));
    const Colour productColour = ColourOf(shape->getAppearances(), kPlainColour);
    for (const shared_ptr<RepresentationData>& representation : shape->m_vec_representations) {
        if (!IsBody(*representation))
            continue;
        const Colour bodyColour = ColourOf(representation->m_vec_representation_appearances, productColour);
        for (const shared_ptr<ItemShapeData>& item : representation->m_vec_item_data)
            AddItem(numbers, *item, ColourOf(item->m_vec_item_appearances, bodyColour));
    }
    return numbers;
} catch (...) {
    return {};
}

void Send(std::FILE* output, Numbers numbers)
{
    numbers.insert(numbers.begin(), double(numbers.size()));
    std::fwrite(numbers.data(), sizeof(double), numbers.size(), output);
    std::fflush(output);
}

bool IsDrawn(const shared_ptr<IfcProduct>& product)
{
    return product && !dynamic_pointer_cast<IfcFeatureElementSubtraction>(product) &&
           !dynamic_pointer_cast<IfcSpace>(product);
}

} // namespace

int main(int argc, char** argv)
try {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The library prints its remarks to standard output.
    std::FILE* output = fdopen(dup(STDOUT_FILENO), "wb");
    dup2(STDERR_FILENO, STDOUT_FILENO);

    std::ios::sync_with_stdio(false);
    std::string text(std::istreambuf_iterator<char>(std::cin), {});
    auto model = std::make_shared<BuildingModel>();
    ReaderSTEP().loadModelFromString(text, model);

    carve::setEpsilon(1.5e-5 * model->getUnitConverter()->getLengthInMeterFactor());
    GeometryConverter converter(model);
    int skipped = argc > 1 ? std::atoi(argv[1]) : 0;
    for (const auto& [id, entity] : model->getMapIfcEntities())
        if (const auto product = dynamic_pointer_cast<IfcProduct>(entity); IsDrawn(product) && skipped-- <= 0)
            Send(output, Convert(converter, product));
    std::_Exit(EXIT_SUCCESS); // freeing the model takes as long as reading it
} catch (...) {
    std::_Exit(EXIT_SUCCESS); // it is no IFC file, and has no products
}
