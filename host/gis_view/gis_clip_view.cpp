/*
 * Keeps a box, aligned with a given frame, around a list of nodes and draws its edges in the
 * active view. The constructor and AddNode grow the box through Enclose, RemoveNode builds it anew
 * from the nodes that stay, and DrawFrame then replaces the old lines. CheckIsIn tests world
 * points against the same box. Construction hides the ground, and destruction shows it again.
 */
#include "host/gis_view/gis_clip_view.h"

#include "host/gis_view/gis_common_tool.h"
#include "host/gis_view/terrain_tools.h"
#include "host/globe/render_order.h"

#include <osg/ComputeBoundsVisitor>
#include <osg/Geometry>

namespace {

const osg::Vec3 kMargin(1, 1, 1);
const osg::Vec4 kFrameColor(0.1f, 0.35f, 0.75f, 1);

osg::ref_ptr<osg::Geometry> CreateEdges(const osg::BoundingBox& box)
{
    osg::ref_ptr ends = new osg::Vec3Array;
    for (unsigned corner = 0; corner < 8; ++corner) {
        for (const unsigned axis : {1u, 2u, 4u}) {
            // An edge is taken from the end whose bit is clear, so none comes twice: corner 0
            // gives 0-1, 0-2 and 0-4, corner 7 gives none, and the eight corners give 12 edges.
            if (corner & axis)
                continue;
            ends->push_back(box.corner(corner));
            ends->push_back(box.corner(corner | axis));
        }
    }
    osg::ref_ptr edges = new osg::Geometry;
    edges->setVertexArray(ends);
    edges->setColorArray(new osg::Vec4Array(1, &kFrameColor), osg::Array::BIND_OVERALL);
    edges->addPrimitiveSet(new osg::DrawArrays(GL_LINES, 0, int(ends->size())));
    edges->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    return edges;
}

} // namespace

CGisClipView::CGisClipView(const osg::Matrixd& frameToWorld, NodeList nodes)
    : m_worldToFrame(osg::Matrixd::inverse(frameToWorld)), m_nodes(std::move(nodes)),
      m_frame(new osg::MatrixTransform(frameToWorld))
{
    for (const auto& node : m_nodes)
        Enclose(*node);
    DrawFrame();
    m_frame->setNodeMask(osgEarth::kUnpickable);
    CGisUpdateNodeTool::AddToModel(m_frame);
    CBusinessCommonTools::ShowGround(false);
}

CGisClipView::~CGisClipView()
{
    CGisUpdateNodeTool::DeleteFromModel(m_frame);
    CBusinessCommonTools::ShowGround(true);
}

void CGisClipView::AddNode(osg::Node* node)
{
    Enclose(*m_nodes.emplace_back(node));
    DrawFrame();
}

void CGisClipView::RemoveNode(const osg::Node* node)
{
    std::erase(m_nodes, node);
    // Expanding can't shrink a box, so it starts again from nothing. With no node left it stays
    // invalid: CheckIsIn then answers false and DrawFrame leaves no lines.
    m_box.init();
    for (const auto& kept : m_nodes)
        Enclose(*kept);
    DrawFrame();
}

bool CGisClipView::CheckIsIn(const osg::Vec3d& world) const
{
    return m_box.contains(world * m_worldToFrame);
}

void CGisClipView::Enclose(osg::Node& node)
{
    osg::ComputeBoundsVisitor visitor;
    // With this matrix at the bottom of the stack, the bounds come out along the frame's axes
    // instead of the world's.
    visitor.pushMatrix(m_worldToFrame);
    node.accept(visitor);
    if (const osg::BoundingBox& box = visitor.getBoundingBox(); box.valid())
        m_box.expandBy(osg::BoundingBox(box._min - kMargin, box._max + kMargin));
}

void CGisClipView::DrawFrame()
{
    m_frame->removeChildren(0, m_frame->getNumChildren());
    if (m_box.valid())
        m_frame->addChild(CreateEdges(m_box));
    CGISCommonTool::RequestRedraw();
}
