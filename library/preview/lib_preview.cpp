/*
 * Loads one package, builds a scene from the elements that the library kind shows, and finds or
 * highlights them later. Load parses the file and has the kind's builder fill the item's root,
 * from which BuildPreviewScene makes the nodes. Each node is linked with its element in m_links;
 * FindElement goes from a picked node to the element, and HighLight from an element to its node.
 */
#include "library/preview/lib_preview.h"

#include "host/gim/scene/gim_scene.h"
#include "host/gim/scene/model_library.h"
#include "host/gim/scene/shared_child.h"

#include <osg/MatrixTransform>
#include <osg/Program>

namespace {

// Faces are lit from both sides, because packages wind them both ways. Lines have no normal.
constexpr char kSelectVertexShader[] = R"(#version 330 compatibility
out float intensity;
void main()
{
    const vec3 lightPosition = vec3(10.0, 10.0, 10000.0);
    vec3 towardsLight = normalize(lightPosition - vec3(gl_ModelViewMatrix * gl_Vertex));
    vec3 normal = gl_NormalMatrix * gl_Normal;
    float diffuse = length(normal) > 0.0 ? abs(dot(towardsLight, normalize(normal))) : 1.0;
    intensity = mix(0.45, 1.0, diffuse);
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
})";

constexpr char kSelectFragmentShader[] = R"(#version 330 compatibility
in float intensity;
void main()
{
    gl_FragColor = vec4(vec3(0.9, 0.0, 0.9) * intensity, 1.0);
})";

void SetSelectProgram(osg::Node& node)
{
    const osg::ref_ptr program = new osg::Program;
    program->setName("select");
    program->addShader(new osg::Shader(osg::Shader::VERTEX, kSelectVertexShader));
    program->addShader(new osg::Shader(osg::Shader::FRAGMENT, kSelectFragmentShader));
    node.getOrCreateStateSet()->setAttributeAndModes(program);
}

/// The tower models below the node, with the transforms that place them; null when there is none. What it keeps is
/// shared, and stays as it is.
osg::ref_ptr<osg::Group> KeepTowerModels(osg::Node& node)
{
    if (node.getName() == qmr::gim::kTowerModelName)
        return new qmr::gim::SharedChild<osg::Group>(&node);
    osg::Group* group = node.asGroup();
    if (!group)
        return nullptr;
    const osg::MatrixTransform* transform = group->asTransform() ? group->asTransform()->asMatrixTransform() : nullptr;
    // The groups on the way are made anew, so that leaving out branches does not alter the shared
    // originals; a matrix is copied along, or the tower would lose its place.
    const osg::ref_ptr<osg::Group> kept = transform ? new osg::MatrixTransform(transform->getMatrix()) : new osg::Group;
    for (unsigned i = 0; i < group->getNumChildren(); ++i)
        if (const osg::ref_ptr<osg::Group> child = KeepTowerModels(*group->getChild(i)))
            kept->addChild(child);
    // Branches without a tower model drop out. If nothing is left, null tells BuildNodeScene to
    // keep the whole device.
    return kept->getNumChildren() > 0 ? kept : nullptr;
}

/// An equipment's node includes its parts, whereas the levels of an IFC file have to be gathered. A tower body that
/// has a tower model can be shown without the rest of its device.
osg::ref_ptr<osg::Group> BuildNodeScene(const CGimScene& models, const KNode& element, bool showsTowerAlone)
{
    osg::ref_ptr<osg::Group> node = models.MakeLocalNode(&element);
    if (node && element.GetTag() == gim_tag::kIfcFile)
        for (const KNode* level : element.GetAllNode())
            node->addChild(models.MakeLocalNode(level));
    if (node && showsTowerAlone)
        if (osg::ref_ptr<osg::Group> tower = KeepTowerModels(*node))
            return tower;
    return node;
}

} // namespace

toolkit::Result<std::unique_ptr<CLibPreview>> CLibPreview::Load(const LibraryKind& kind, const CString& path)
{
    const auto service = IResLibToolService::Find();
    IResLibToolService::ParsedGim package = service->ParseGim(path);
    if (!package)
        return package.Error();

    // The package moves into the preview before the build, because the elements will point into
    // it.
    std::unique_ptr<CLibPreview> preview(new CLibPreview(std::move(*package)));
    if (!std::invoke(kind.build, *service, preview->m_item.GetRoot(), preview->m_item.GetPackage()))
        return toolkit::Failure{u"该GIM文件中没有可预览的模型！"_s};
    preview->BuildPreviewScene(kind);
    return preview;
}

void CLibPreview::BuildPreviewScene(const LibraryKind& kind)
{
    const CGimScene models(m_item.GetRoot());
    for (const int tag : kind.shownTags) {
        for (KNode* element : m_item.GetRoot().get()->GetAllNode(tag)) {
            const bool isTowerBody = CGimSubDevice(element).GetSubDeviceType() == gim_sub_device::kTower;
            // An element for which no node could be made gets neither a place in the scene nor a
            // link, so it cannot be picked.
            if (const auto node = BuildNodeScene(models, *element, kind.showsTowerAlone && isTowerBody)) {
                m_scene->addChild(node);
                m_links.push_back({node, element});
            }
        }
    }
}

KNode* CLibPreview::FindElement(const osg::NodePath& path) const
{
    // The path lists the nodes from the top of the scene down to the part that was hit, so the
    // linked node may stand anywhere in it.
    for (const auto& [node, element] : m_links)
        if (std::ranges::count(path, node.get()) > 0)
            return element;
    return nullptr;
}

void CLibPreview::HighLight(const KNode* element)
{
    for (const LibNodeLink& link : m_links) {
        // Dropping the state set removes an earlier highlight, along with anything else set on the
        // linked node itself. Null matches no link, since each holds an element.
        link.node->setStateSet(nullptr);
        if (link.element == element)
            SetSelectProgram(*link.node);
    }
}
