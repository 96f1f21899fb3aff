/*
 * Makes, finds and filters the nodes of a file tree, whose facts are all texts under the keys of
 * file_key. New nodes start as listed. FilterByName only changes that mark and removes nothing, so
 * a later search can list a node again.
 */
#include "panels/files/file_node.h"

#include "host/toolkit/paths.h"
#include "panels/files/file_checks.h"

namespace {

const CString kFolder = u"Dir"_s;
const CString kShow = u"Show"_s;

KNode& AddTreeNode(KNode& parent, const CString& type, const CString& path)
{
    KNode& node = *parent.InsertNode(std::make_unique<KNode>());
    node.SetData(file_key::kName, toolkit::GetFileLogicName(path));
    node.SetData(file_key::kType, type);
    node.SetData(file_key::kPath, path);
    node.SetData(file_key::kDisplay, kShow);
    return node;
}

} // namespace

KNode& AddFolderNode(KNode& parent, const CString& path)
{
    // The closing separator lets the path of a child be formed by appending its name.
    return AddTreeNode(parent, kFolder, toolkit::WithSeparator(path));
}

KNode& AddFileNode(KNode& parent, const CString& path)
{
    return AddTreeNode(parent, u"File"_s, path);
}

bool IsFolderNode(const KNode& node)
{
    return node.GetText(file_key::kType) == kFolder;
}

bool IsListedFileNode(const KNode& node)
{
    return node.GetText(file_key::kDisplay) == kShow;
}

KNode* FindNodeByPath(const KNode& root, const CString& path)
{
    for (KNode* node : root.GetAllNode())
        if (node->GetText(file_key::kPath) == path)
            return node;
    return nullptr;
}

bool FilterByName(KNode& node, const CString& text, const CString& solutionName)
{
    const CString name = node.GetText(file_key::kName);
    bool listed = name.contains(text) || (name == solutionName && node.GetParent() && IsFixedFolder(*node.GetParent()));
    for (KNode* child : node.GetNodeList())
        listed |= FilterByName(*child, text, solutionName);
    node.SetData(file_key::kDisplay, listed ? kShow : u"Hide"_s);
    return listed;
}
