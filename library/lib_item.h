// A parsed library package together with the elements that are built from it, and which point into it.
#pragma once

#include "host/gim/gim_cache_mgr.h"
#include "host/gim/parser/gim_project.h"
#include "host/gim/wrappers/gim_root.h"

class CLibItem
{
public:
    explicit CLibItem(std::unique_ptr<IProject> package) : m_package(std::move(package)) {}
    ~CLibItem() { CGimCacheMgr::Instance().ClearGimCache(m_root.get()); }
    Q_DISABLE_COPY_MOVE(CLibItem)

    const IProject& GetPackage() const { return *m_package; }
    /// Without elements until a builder of the library service has filled it.
    CGimRoot GetRoot() const { return CGimRoot(m_root.get()); }

    /// Empty when no element has the tag.
    CGimBase FindFirst(int tag) const
    {
        const std::vector<KNode*> found = m_root->GetAllNode(tag);
        return CGimBase(found.empty() ? nullptr : found.front());
    }

private:
    std::unique_ptr<IProject> m_package;
    std::unique_ptr<KNode> m_root = std::make_unique<KNode>(gim_tag::kRoot);
};
