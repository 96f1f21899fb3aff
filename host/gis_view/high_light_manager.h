// Draws chosen models in a highlight colour, or faded. It changes only the state of the nodes that it is given, so
// other models that share their meshes stay as they are. A highlight shows through a fading of the same node, its
// parent or its children.
#pragma once

#include "host/design_file/design_model.h"
#include "host/toolkit/result.h"

#include <map>
#include <unordered_map>

namespace highlight_style {
inline const CString kDefault = u"default"_s;
inline const CString kYellow = u"yellow"_s;
} // namespace highlight_style

class CHighLightManager
{
public:
    CHighLightManager();

    /// Reads `<Style name color/>` and `<Fade opacity/>`. What the file leaves out keeps its built-in value.
    toolkit::Status LoadSettings(const CString& path);

    /// Adds to what is highlighted. An unknown style is drawn as the default one; null nodes are passed over.
    void HighLight(const NodeList& nodes, const CString& style = highlight_style::kDefault);
    void RemoveHighLight(const NodeList& nodes);
    /// Ends every highlight. Fading stays.
    void Reset();

    void SetFaded(const NodeList& nodes, bool faded);

    /// Ends every highlight and fading.
    void RestoreAll();

private:
    struct Look
    {
        osg::ref_ptr<osg::Node> node;
        osg::ref_ptr<osg::StateSet> ownState;
        osg::ref_ptr<osg::StateSet> highlight;
        bool faded = false;
    };

    void Change(const NodeList& nodes, const std::function<void(Look&)>& change);
    NodeList ChangedNodes() const;

    std::map<CString, osg::ref_ptr<osg::StateSet>> m_styles;
    osg::ref_ptr<osg::StateSet> m_fading;
    std::unordered_map<const osg::Node*, Look> m_looks;
};

CHighLightManager& GetHighLightManager();
