/*
 * Keeps each item's check modules in memory under its check key and moves them to and from a cache
 * file in the item's folder. The stored tree is the one that gets saved, while GetResultRoot hands
 * out a clone, so marks set there do not reach the cache file. The map and the file name use the
 * same key, so an item whose key changes finds neither its old results nor its old file.
 */
#include "check_engine/data_check_manage.h"

#include "host/business/solution/gim.h"
#include "host/toolkit/files.h"
#include "shared/solution_getters.h"

#include <QFileInfo>

namespace {

CString CacheFileOf(const IGim* item)
{
    return GetGimItemDir(item) + GetCheckKey(item) + u"CheckData.xmdx"_s;
}

CString MarkerFileOf(const IGim* item)
{
    return GetGimItemDir(item) + GetCheckKey(item) + u"Decompress.xmdx"_s;
}

std::unique_ptr<KNode> MakeFileRoot(const IGim* item)
{
    auto root = std::make_unique<KNode>();
    root->SetData(root_key::kMd5, GetCheckKey(item));
    return root;
}

} // namespace

CString GetCheckKey(const IGim* item)
{
    return item ? item->GetIdentityKey() : CString();
}

CDataCheckManage& CDataCheckManage::GetInstance()
{
    return CSingletonTool::Get<CDataCheckManage>(u"CDataCheckManage"_s);
}

void CDataCheckManage::SetResults(const IGim* item, CheckModules modules)
{
    // An empty list removes the entry, so HasResults turns false instead of reporting results with
    // nothing in them.
    if (modules.empty()) {
        m_results.erase(GetCheckKey(item));
        return;
    }
    auto root = MakeFileRoot(item);
    for (auto& module : modules)
        root->InsertNode(std::move(module));
    // The new entry starts with a null readersRoot, so the next GetResultRoot clones these
    // modules. The earlier clone stays in m_readersRoots for those who still hold it.
    m_results[GetCheckKey(item)] = {std::move(root)};
}

bool CDataCheckManage::HasResults(const IGim* item) const
{
    return m_results.contains(GetCheckKey(item));
}

CheckModuleNode* CDataCheckManage::FindResult(const IGim* item, CheckModuleType type) const
{
    const auto found = m_results.find(GetCheckKey(item));
    return found == m_results.end() ? nullptr : found->second.modules->FindSubNode(int(type));
}

KNode* CDataCheckManage::GetResultRoot(const IGim* item)
{
    const auto found = m_results.find(GetCheckKey(item));
    if (found == m_results.end())
        return nullptr;

    auto& [key, results] = *found;
    if (!results.readersRoot) {
        results.readersRoot = m_readersRoots.emplace_back(results.modules->Clone()).get();
        results.readersRoot->RemoveData(root_key::kMd5);
        results.readersRoot->SetData(root_key::kGim, key);
    }
    return results.readersRoot;
}

toolkit::Status CDataCheckManage::SaveCheckData(const IGim* item) const
{
    const auto found = m_results.find(GetCheckKey(item));
    if (found == m_results.end())
        return toolkit::Failure{u"没有可保存的检测结果。"_s};
    return found->second.modules->SaveToLargeXmdx(CacheFileOf(item), toolkit::OldFile::Discard);
}

bool CDataCheckManage::LoadCheckData(const IGim* item)
{
    KNode root;
    // An empty tree must stop here, since SetResults would take its empty list as a request to
    // erase the item's results.
    if (!root.LoadFromLargeXmdx(CacheFileOf(item)) || root.GetNodeCount() == 0)
        return false;
    SetResults(item, root.RemoveAllNode());
    return true;
}

toolkit::Status CDataCheckManage::SetCheckDataAside(const IGim* item) const
{
    return QFileInfo::exists(CacheFileOf(item)) ? toolkit::DeleteToRecycle(CacheFileOf(item)) : toolkit::Status();
}

bool CDataCheckManage::IsGimDecompressed(const IGim* item)
{
    return QFileInfo::exists(MarkerFileOf(item));
}

toolkit::Status CDataCheckManage::MarkGimDecompressed(const IGim* item)
{
    // The file's existence is the mark. Its name contains the check key, so a package with a new
    // key counts as not extracted.
    return MakeFileRoot(item)->SaveToLargeXmdx(MarkerFileOf(item), toolkit::OldFile::Discard);
}
