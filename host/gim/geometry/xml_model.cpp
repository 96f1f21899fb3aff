/*
 * Reads entities from XML, joins Booleans to the entities that they name, and meshes the visible
 * ones that are no Boolean's operand. Reading must be complete before the linking, because the
 * links are pointers into m_entities, which would dangle if it grew. Drawing descends through
 * MeshOf, which stays with meshes where it can, and SolidOf, which builds the solids that the
 * other Booleans need. A Visit guards each step of both against circles and runaway growth.
 */
#include "host/gim/geometry/xml_model.h"

#include "host/gim/geometry/primitives.h"
#include "host/gim/geometry/solid.h"

#include <unordered_map>

namespace qmr::gim {
namespace {

/// Booleans can name each other in a circle, or double their operands at every level.
constexpr int kDeepestBoolean = 300;
constexpr int kVisitsPerEntity = 8;
constexpr size_t kMostVertices = 8'000'000;
// Solids are meshed before the matrix that scales to metres is applied, so the tolerance is in the
// file's own unit.
constexpr double kDeflectionMillimetres = 5;

struct Entity
{
    pugi::xml_node shape;
    pugi::xml_node colour;
    // The identity when the file gives no matrix, but empty when its matrix cannot be parsed,
    // which makes Visit refuse the entity.
    std::optional<osg::Matrixd> placement = osg::Matrixd();
    bool visible = true;
    bool isOperand = false;
    bool inUse = false;
    Entity* first = nullptr;
    Entity* second = nullptr;
};

// The shape is the first child element that is neither the matrix nor the colour; later ones are
// ignored. Only "false", in any case, and "0" hide an entity.
Entity ReadEntity(pugi::xml_node node)
{
    const std::string_view visible = ShapeElement(node).Text("Visible");
    Entity entity{.visible = !EqualsIgnoringCase(visible, "false") && visible != "0"};
    for (const pugi::xml_node child : node.children()) {
        if (ShapeElement(child).Is("TransformMatrix"))
            entity.placement = ParsePlacement(ShapeElement(child).Text("Value"));
        else if (ShapeElement(child).Is("Color"))
            entity.colour = child;
        else if (!entity.shape && child.type() == pugi::node_element)
            entity.shape = child;
    }
    return entity;
}

std::optional<BooleanKind> KindOf(const Entity& boolean)
{
    const std::string_view type = ShapeElement(boolean.shape).Text("Type");
    if (EqualsIgnoringCase(type, "Difference"))
        return BooleanKind::Difference;
    if (EqualsIgnoringCase(type, "Union"))
        return BooleanKind::Union;
    if (EqualsIgnoringCase(type, "Intersection"))
        return BooleanKind::Intersection;
    return std::nullopt;
}

class XmlModel
{
public:
    explicit XmlModel(const pugi::xml_document& document)
    {
        std::unordered_map<std::string_view, size_t> indexById;
        for (const pugi::xml_node list : document.document_element().children()) {
            for (const pugi::xml_node node : list.children()) {
                if (!ShapeElement(node).Is("Entity"))
                    continue;
                // Of several entities with one ID, Booleans find the first, because emplace keeps
                // a key that is already there.
                indexById.emplace(ShapeElement(node).Text("ID"), m_entities.size());
                m_entities.push_back(ReadEntity(node));
                // A single alpha above 100 shows that the file does not count opacity to 100, so
                // the scale changes to 255 for all its entities.
                if (ShapeElement(m_entities.back().colour)["A"] > 100)
                    m_fullOpacity = 255;
            }
        }
        LinkOperands(indexById);
        // Ten entities give 8 · 10 + 100 = 180 nested visits, shared by the whole drawing and not
        // renewed for each entity.
        m_visitsLeft = kVisitsPerEntity * m_entities.size() + 100;
    }

    Mesh Draw()
    {
        const osg::Matrixd toMetres = osg::Matrixd::scale(osg::Vec3d(1, 1, 1) * kMetresPerMillimetre);
        Mesh model;
        for (Entity& entity : m_entities) {
            // Visibility is tested only here, so a hidden operand still takes part in its Boolean.
            // The vertex limit is tested before an entity is meshed, so the last one may exceed
            // it.
            if (!entity.visible || entity.isOperand || model.positions.size() > kMostVertices)
                continue;
            Mesh mesh = MeshOf(entity, toMetres);
            mesh.Paint(ColourOf(entity));
            model.Append(mesh);
        }
        return model;
    }

private:
    /// Counts one visit of an entity for as long as it lives; false where the visit must not be made.
    class Visit
    {
    public:
        // Refuses an entity whose placement is empty, one that is already being visited further
        // up, which breaks circles, and any beyond the depth limit. The budget of visits binds
        // only below the top level, so an entity drawn late still gets its own visit after earlier
        // ones have used the budget up.
        Visit(XmlModel& model, Entity& entity)
            : m_model(model), m_entity(entity),
              m_allowed(entity.placement && !entity.inUse && model.m_depth < kDeepestBoolean &&
                        (model.m_depth == 0 || model.m_visitsLeft > 0))
        {
            if (m_allowed) {
                m_entity.inUse = true;
                // The depth rises with each allowed visit, but only a nested one, which finds it
                // above 0, is charged to the budget.
                m_model.m_visitsLeft -= m_model.m_depth++ > 0;
            }
        }
        ~Visit()
        {
            if (m_allowed) {
                m_entity.inUse = false;
                --m_model.m_depth;
            }
        }
        explicit operator bool() const { return m_allowed; }

    private:
        XmlModel& m_model;
        Entity& m_entity;
        bool m_allowed;
    };

    void LinkOperands(const std::unordered_map<std::string_view, size_t>& indexById)
    {
        for (Entity& entity : m_entities) {
            const auto operand = [&](std::string_view name) -> Entity* {
                const auto found = indexById.find(ShapeElement(entity.shape).Text(name));
                if (found == indexById.end())
                    return nullptr;
                // Drawn by itself as well, an operand would fill the very hole that it cuts.
                m_entities[found->second].isOperand = true;
                return &m_entities[found->second];
            };
            if (ShapeElement(entity.shape).Is("Boolean")) {
                entity.first = operand("Entity1");
                entity.second = operand("Entity2");
            }
        }
    }

    Mesh MeshOf(Entity& entity, const osg::Matrixd& outer)
    {
        const Visit visit(*this, entity);
        if (!visit)
            return {};
        // OSG transforms row vectors, so the left factor acts first: the entity's own placement,
        // then that of what contains it.
        const osg::Matrixd placement = *entity.placement * outer;
        if (!entity.first)
            return MeshForms(PrimitiveForms(entity.shape), placement);

        // A union looks the same as its two operands, which are much quicker to make.
        if (entity.second && KindOf(entity) == BooleanKind::Union) {
            Mesh both = MeshOf(*entity.first, placement);
            both.Append(MeshOf(*entity.second, placement));
            return both;
        }
        // The operands are combined in the Boolean's own frame, hence the identity matrices. The
        // placement is applied to the finished mesh below, and passing it here as well would apply
        // it twice.
        const TopoDS_Shape solid = Evaluate(entity, {}, SolidOf(*entity.first, {}));
        if (solid.IsNull())
            return MeshOf(*entity.first, placement);
        Mesh mesh;
        mesh.Append(MeshSolid(solid, kDeflectionMillimetres), placement);
        return mesh;
    }

    TopoDS_Shape SolidOf(Entity& entity, const osg::Matrixd& outer)
    {
        const Visit visit(*this, entity);
        if (!visit)
            return {};
        const osg::Matrixd placement = *entity.placement * outer;
        if (!entity.first)
            return MakeSolid(PrimitiveForms(entity.shape), placement);
        const TopoDS_Shape first = SolidOf(*entity.first, placement);
        const TopoDS_Shape result = Evaluate(entity, placement, first);
        return result.IsNull() ? first : result;
    }

    // Null when the type is unknown or the second operand was not found. Both callers then fall
    // back on the first operand.
    TopoDS_Shape Evaluate(const Entity& boolean, const osg::Matrixd& placement, const TopoDS_Shape& first)
    {
        const std::optional<BooleanKind> kind = KindOf(boolean);
        return kind && boolean.second ? Combine(*kind, first, SolidOf(*boolean.second, placement)) : TopoDS_Shape();
    }

    /// A Boolean without a colour has that of its first operand.
    Colour ColourOf(const Entity& entity) const
    {
        const Entity* source = &entity;
        // Booleans without a colour may name each other in a circle, which this walk would follow
        // for ever without the limit.
        for (int depth = 0; !source->colour && source->first && depth < kDeepestBoolean; ++depth)
            source = source->first;
        if (!source->colour)
            return kSteelColour;
        const ShapeElement colour = source->colour;
        return MakeColour({colour["R"], colour["G"], colour["B"], colour["A"]}, m_fullOpacity);
    }

    std::vector<Entity> m_entities;
    double m_fullOpacity = 100;
    size_t m_visitsLeft = 0;
    int m_depth = 0;
};

} // namespace

Mesh MeshXmlModel(std::string_view text)
{
    // A damaged file still gives the entities that came before the damage.
    pugi::xml_document document;
    document.load_buffer(text.data(), text.size());
    // The entities hold handles into the document, so it has to outlive the model.
    return XmlModel(document).Draw();
}

} // namespace qmr::gim
