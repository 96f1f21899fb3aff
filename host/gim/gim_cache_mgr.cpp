/*
 * Keeps one name index for each root that was asked for, until it is cleared. The indexes are
 * found by the root's address and hold bare node pointers, so they must be cleared while the tree
 * still stands: ClearGimCache walks it to find the roots, and a later tree at the same address
 * would otherwise get the old index.
 */
#include "host/gim/gim_cache_mgr.h"

#include "host/gim/wrappers/gim_base.h"
#include "host/toolkit/paths.h"

CGimCache::CGimCache(const KNode* root)
{
    if (!root)
        return;
    // Backwards, so that of several elements with one name the first stays.
    const std::vector<KNode*> nodes = root->GetAllNode();
    for (KNode* node : nodes | std::views::reverse)
        if (const CString name = CGimBase(node).GetGimFileName(); !name.isEmpty())
            m_nodes.insert(name.toLower(), node);
}

KNode* CGimCache::FindNodeByGuid(const CString& guid) const
{
    const CString name = guid.toLower();
    // The whole name is tried first, and its form without the extension only serves when that is
    // not found.
    return m_nodes.value(name, m_nodes.value(toolkit::GetFileBaseName(name)));
}

CGimCacheMgr& CGimCacheMgr::Instance()
{
    static CGimCacheMgr instance;
    return instance;
}

std::shared_ptr<const CGimCache> CGimCacheMgr::GetGimCache(const KNode* root)
{
    // Held while an index is built, so threads that ask for one root together share a single
    // index.
    const std::scoped_lock lock(m_mutex);
    auto& cache = m_caches[root];
    if (!cache)
        cache = std::make_shared<const CGimCache>(root);
    return cache;
}

void CGimCacheMgr::ClearGimCache(const KNode* tree)
{
    if (!tree)
        return;
    const std::vector<KNode*> roots = tree->GetAllNode(gim_tag::kRoot);
    const std::scoped_lock lock(m_mutex);
    m_caches.erase(tree);
    for (const KNode* root : roots)
        m_caches.erase(root);
}

void CGimCacheMgr::ClearAllGimCache()
{
    const std::scoped_lock lock(m_mutex);
    m_caches.clear();
}
