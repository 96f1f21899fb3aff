// One GIM package of an open project. It exists from the opening of the project, and has elements and models once it
// has been loaded.
#pragma once

#include "host/gim/wrappers/gim_root.h"

#include <osg/Node>

#include <optional>

class CGimScene;
class CProject;
namespace qmr::gim {
class IProject;
}

class IGim
{
public:
    virtual ~IGim() = default;

    virtual CProject* GetProject() const = 0;
    /// The full path of the .gim file.
    virtual const CString& GetPath() const = 0;
    /// The file's name without folder and extension.
    virtual CString GetName() const = 0;
    /// A hash of the file's content, so results that are kept under it end with a change of the package.
    virtual CString GetIdentityKey() const = 0;

    /// Builds the elements and models of the parsed package on the calling thread, which is usually a worker, and
    /// then has the UI thread show them. An item is loaded once.
    virtual void Load(std::unique_ptr<qmr::gim::IProject> parsed) = 0;
    virtual bool IsLoaded() const = 0;

    /// These are empty or null until the item is loaded.
    virtual CGimRoot GetGimRoot() const = 0;
    virtual const CGimScene* GetScene() const = 0;
    /// The one node that holds all its models.
    virtual osg::Node* GetModelNode() const = 0;

    /// Of its models and labels. A change is told to every CProferssionReviewEventListener.
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    /// Replaces the captions that are shown with its models.
    virtual void SetLabels(osg::ref_ptr<osg::Node> labels) = 0;

    /// The number of findings of the electrical-gap and crossing plug-ins; nothing while they have given no answer.
    virtual std::optional<int> GetElecGapCount() const = 0;
    virtual std::optional<int> GetCrossCount() const = 0;
};
