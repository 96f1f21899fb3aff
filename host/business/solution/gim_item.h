// The host's implementation of IGim.
#pragma once

#include "host/business/solution/gim.h"

#include <osg/Group>

#include <atomic>
#include <mutex>

class CGimItem final : public IGim
{
public:
    CGimItem(CProject& project, CString path);
    ~CGimItem() override;

    CProject* GetProject() const override { return &m_project; }
    const CString& GetPath() const override { return m_path; }
    CString GetName() const override;
    CString GetIdentityKey() const override;

    void Load(std::unique_ptr<qmr::gim::IProject> parsed) override;
    bool IsLoaded() const override { return m_loaded; }

    CGimRoot GetGimRoot() const override;
    const CGimScene* GetScene() const override;
    osg::Node* GetModelNode() const override;

    bool IsVisible() const override { return m_shown->getNodeMask() != 0; }
    void SetVisible(bool visible) override;
    void SetLabels(osg::ref_ptr<osg::Node> labels) override;

    // This host ships neither plug-in, and a count of 0 would be scored as a clean result.
    std::optional<int> GetElecGapCount() const override { return std::nullopt; }
    std::optional<int> GetCrossCount() const override { return std::nullopt; }

private:
    struct Content;

    void Show();

    CProject& m_project;
    CString m_path;
    mutable std::once_flag m_hashed;
    mutable CString m_identityKey;
    std::unique_ptr<Content> m_content;
    std::atomic<bool> m_loaded = false; // from then on any thread may read the content
    osg::ref_ptr<osg::Group> m_shown = new osg::Group;
    osg::ref_ptr<osg::Node> m_labels;
};
