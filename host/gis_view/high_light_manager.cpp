/*
 * Changes how nodes look by swapping their state sets. Change does this for all the public calls:
 * it records a node's own state set in m_looks at the first change, lets the caller edit the
 * record, and then applies the highlight, the fading or, when neither is left, the node's own set.
 * Nodes of one style share one state set, and so do faded nodes.
 */
#include "host/gis_view/high_light_manager.h"

#include "host/gis_view/gis_common_tool.h"
#include "host/toolkit/xml_document.h"

#include <QColor>
#include <osg/BlendColor>
#include <osg/BlendFunc>
#include <osg/Depth>
#include <osg/LineWidth>
#include <osg/Material>

namespace {

using Attribute = osg::StateAttribute;

constexpr double kFadedOpacity = 0.15;
constexpr int kFadedBin = 20;
// The share of the colour that is emitted, so a highlighted model stays visible where no light
// falls. Ambient and diffuse get the other 0.75.
constexpr float kGlow = 0.25f;
constexpr float kHighlightedLineWidth = 2;

osg::ref_ptr<osg::StateSet> MakeHighlight(const QColor& color)
{
    const osg::Vec3 rgb(color.redF(), color.greenF(), color.blueF());
    osg::ref_ptr material = new osg::Material;
    material->setEmission(osg::Material::FRONT_AND_BACK, {rgb * kGlow, 1});
    material->setAmbient(osg::Material::FRONT_AND_BACK, {rgb * (1 - kGlow), 1});
    material->setDiffuse(osg::Material::FRONT_AND_BACK, {rgb * (1 - kGlow), 1});

    // OVERRIDE beats the states further down, including a child's fading. PROTECTED withstands the
    // OVERRIDE of a faded parent.
    constexpr unsigned kWins = Attribute::OVERRIDE | Attribute::PROTECTED;
    osg::ref_ptr state = new osg::StateSet;
    state->setAttribute(material, kWins);
    state->setAttribute(new osg::LineWidth(kHighlightedLineWidth), kWins);
    // The default depth state writes depth again, which a parent's fading would have turned off.
    state->setAttribute(new osg::Depth, kWins);
    state->setMode(GL_LIGHTING, Attribute::ON | kWins);
    state->setMode(GL_BLEND, Attribute::OFF | kWins);
    state->setRenderBinDetails(0, "RenderBin", osg::StateSet::OVERRIDE_PROTECTED_RENDERBIN_DETAILS);
    // Without nesting, the bin counts for the whole scene and not within a parent's bin, so
    // highlighted models in bin 0 are drawn before the faded ones in bin 20.
    state->setNestRenderBins(false);
    return state;
}

osg::ref_ptr<osg::StateSet> MakeFading(double opacity)
{
    osg::ref_ptr state = new osg::StateSet;
    // The opacity comes from this constant and not from the model's own alpha: at 0.15 the picture
    // takes 15 percent of the model and 85 percent of what is behind it.
    state->setAttribute(new osg::BlendColor({1, 1, 1, float(opacity)}), Attribute::OVERRIDE);
    state->setAttributeAndModes(
        new osg::BlendFunc(osg::BlendFunc::CONSTANT_ALPHA, osg::BlendFunc::ONE_MINUS_CONSTANT_ALPHA, GL_ZERO, GL_ONE),
        Attribute::ON | Attribute::OVERRIDE);
    // Faded surfaces are still hidden by nearer opaque ones, but write no depth, so they don't
    // block what is drawn after them.
    state->setAttribute(new osg::Depth(osg::Depth::LESS, 0, 1, false), Attribute::OVERRIDE);
    state->setRenderBinDetails(kFadedBin, "RenderBin", osg::StateSet::OVERRIDE_RENDERBIN_DETAILS);
    state->setNestRenderBins(false);
    return state;
}

} // namespace

CHighLightManager::CHighLightManager()
    : m_styles{{highlight_style::kDefault, MakeHighlight(Qt::cyan)},
               {highlight_style::kYellow, MakeHighlight(Qt::yellow)}},
      m_fading(MakeFading(kFadedOpacity))
{
}

toolkit::Status CHighLightManager::LoadSettings(const CString& path)
{
    toolkit::CXmlDocument document;
    if (const auto loaded = document.LoadFile(path); !loaded)
        return loaded;
    for (const toolkit::CXmlElement* element : document.GetRoot()->GetChildren()) {
        const QColor color = QColor::fromString(element->GetAttribute(u"color"_s));
        const auto opacity = toolkit::ParseNumber(element->GetAttribute(u"opacity"_s));
        // An entry without a valid colour or opacity is skipped without an error. Nodes that are
        // highlighted already hold on to the old state set until they are highlighted again.
        if (element->GetName() == u"Style" && color.isValid())
            m_styles[element->GetAttribute(u"name"_s)] = MakeHighlight(color);
        else if (element->GetName() == u"Fade" && opacity)
            m_fading = MakeFading(*opacity);
    }
    return {};
}

void CHighLightManager::HighLight(const NodeList& nodes, const CString& style)
{
    // The default style is there from the constructor on, and loading can replace but not remove
    // it, so the lookup finds an entry.
    const auto& highlight = m_styles.at(m_styles.contains(style) ? style : highlight_style::kDefault);
    Change(nodes, [&](Look& look) { look.highlight = highlight; });
}

void CHighLightManager::RemoveHighLight(const NodeList& nodes)
{
    Change(nodes, [](Look& look) { look.highlight = nullptr; });
}

void CHighLightManager::Reset()
{
    RemoveHighLight(ChangedNodes());
}

void CHighLightManager::SetFaded(const NodeList& nodes, bool faded)
{
    Change(nodes, [=](Look& look) { look.faded = faded; });
}

void CHighLightManager::RestoreAll()
{
    Reset();
    SetFaded(ChangedNodes(), false);
}

void CHighLightManager::Change(const NodeList& nodes, const std::function<void(Look&)>& change)
{
    for (const auto& node : nodes) {
        if (!node)
            continue;
        // The own state set is stored at the first change alone. A node that is highlighted and
        // then faded already has a record, so the highlight isn't mistaken for its own state.
        Look& look = m_looks.try_emplace(node.get(), Look{node, node->getStateSet()}).first->second;
        change(look);
        if (look.highlight || look.faded) {
            // The highlight goes first. The faded flag stays in the record, so the fading appears
            // once the highlight is removed.
            node->setStateSet(look.highlight ? look.highlight : m_fading);
        } else {
            // The state set, which may be null, goes back before the erase, because that destroys
            // the record that look refers to.
            node->setStateSet(look.ownState);
            m_looks.erase(node.get());
        }
    }
    CGISCommonTool::RequestRedraw();
}

// Returns a separate list, because Change erases from m_looks while it walks the nodes.
NodeList CHighLightManager::ChangedNodes() const
{
    NodeList nodes;
    for (const Look& look : m_looks | std::views::values)
        nodes.push_back(look.node);
    return nodes;
}

CHighLightManager& GetHighLightManager()
{
    static CHighLightManager manager;
    return manager;
}
