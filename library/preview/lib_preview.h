// One package as the preview shows it: its elements, their scene in the package's own frame, and the highlight.
#pragma once

#include "library/library_kind.h"

#include <osg/Group>

class CLibPreview
{
public:
    /// Parses and meshes the package. It is meant for a worker.
    static toolkit::Result<std::unique_ptr<CLibPreview>> Load(const LibraryKind& kind, const CString& path);

    const CLibItem& GetItem() const { return m_item; }
    osg::Group* GetScene() const { return m_scene.get(); }

    /// The element that a pick's path leads through, or null.
    KNode* FindElement(const osg::NodePath& path) const;

    /// Draws this element, and no other, in magenta. Null ends the highlight.
    void HighLight(const KNode* element);

private:
    struct LibNodeLink
    {
        osg::ref_ptr<osg::Node> node;
        KNode* element;
    };

    explicit CLibPreview(std::unique_ptr<IProject> package) : m_item(std::move(package)) {}
    void BuildPreviewScene(const LibraryKind& kind);

    CLibItem m_item;
    osg::ref_ptr<osg::Group> m_scene = new osg::Group;
    std::vector<LibNodeLink> m_links;
};
