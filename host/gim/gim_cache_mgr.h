// Finds the elements of a model by the names of their entries, which are mostly GUIDs, in constant time.
#pragma once

#include "host/data_model/k_node.h"

#include <QHash>

#include <map>
#include <mutex>

class CGimCache
{
public:
    explicit CGimCache(const KNode* root);

    /// Ignores case and an extension; null when no element has the name.
    KNode* FindNodeByGuid(const CString& guid) const;

private:
    QHash<CString, KNode*> m_nodes;
};

class CGimCacheMgr
{
public:
    static CGimCacheMgr& Instance();

    /// The index of a model's root, made on first use. Any thread may ask.
    std::shared_ptr<const CGimCache> GetGimCache(const KNode* root);
    /// Forgets the models at or below a node that is about to be deleted or rebuilt.
    void ClearGimCache(const KNode* tree);
    void ClearAllGimCache();

private:
    std::mutex m_mutex;
    std::map<const KNode*, std::shared_ptr<const CGimCache>> m_caches;
};
