/*
 * Gives out library trees, parsed packages and built elements by combining the tree reader, the
 * parser service and CBuildKNodeTool. Collect joins them: it reads the tree, parses the packages,
 * lets a builder fill the root of a new item and keeps the item if that worked. The public collect
 * functions choose the builder, and the device and model ones pass the result through WithPaths.
 * The builders are also called on their own, with a root that the caller owns.
 */
#include "library/res_lib_tool_service.h"

#include "host/framework/bundle_context.h"
#include "host/gim/build_k_node_tool.h"
#include "host/gim/gim_services.h"
#include "library/library_tree.h"

namespace {

IResLibToolService::ParsedGim ParseWith(decltype(&IGIMParserService::Parse) parse, const CString& path)
{
    const auto parser =
        sof::framework::CBundleContext::Instance().GetService<IGIMParserService>(IGIMParserService::kName);
    if (!parser)
        return toolkit::Failure{u"GIM解析服务不可用！"_s};
    return std::invoke(parse, *parser, path);
}

/// The one station, device or tower of a package; null when it holds none or several.
IGIMNode* OnlyContent(const IProject& package)
{
    const auto content = package.GetTopNode()->GetReferences();
    return content.size() == 1 ? content.front().node : nullptr;
}

LibCollection WithPaths(LibCollection collection)
{
    for (const auto& item : collection.items)
        item->GetRoot().get()->SetData(lib_key::kPath, item->GetPackage().GetPath());
    return collection;
}

} // namespace

std::shared_ptr<IResLibToolService> IResLibToolService::Find()
{
    return sof::framework::CBundleContext::Instance().GetService<IResLibToolService>(kName);
}

std::unique_ptr<KNode> CResLibToolService::BuildLibTree(const CString& folder) const
{
    return MakeFolderEntry(folder);
}

LibCollection CResLibToolService::CollectDesignItems(const CString& folder) const
{
    return Collect(folder, &IResLibToolService::BuildStationNodes);
}

LibCollection CResLibToolService::CollectDeviceItems(const CString& folder, const std::atomic<bool>& cancelled) const
{
    return WithPaths(Collect(folder, &IResLibToolService::BuildDeviceNodes, cancelled));
}

LibCollection CResLibToolService::CollectModelItems(const CString& folder) const
{
    return WithPaths(Collect(folder, &IResLibToolService::BuildTowerNodes));
}

LibCollection CResLibToolService::Collect(const CString& folder, Builder build,
                                          const std::atomic<bool>& cancelled) const
{
    LibCollection collection{BuildLibTree(folder)};
    for (const KNode* entry : collection.tree->GetAllNode()) {
        // Cancelling ends the parsing, not the listing: the tree is returned complete, with the
        // items finished so far. The flag is read before each package, so one that is being parsed
        // is still finished.
        if (cancelled || IsFolderEntry(*entry))
            continue;
        // A package that cannot be parsed or built is left out without a message, so there may be
        // fewer items than packages in the tree.
        if (ParsedGim package = ParseGimSimple(EntryPath(*entry))) {
            auto item = std::make_unique<CLibItem>(std::move(*package));
            if ((this->*build)(item->GetRoot(), item->GetPackage()))
                collection.items.push_back(std::move(item));
        }
    }
    return collection;
}

IResLibToolService::ParsedGim CResLibToolService::ParseGim(const CString& path) const
{
    return ParseWith(&IGIMParserService::Parse, path);
}

IResLibToolService::ParsedGim CResLibToolService::ParseGimSimple(const CString& path) const
{
    return ParseWith(&IGIMParserService::ParseSimple, path);
}

bool CResLibToolService::BuildStationNodes(const CGimRoot& root, const IProject& package) const
{
    // Only the number matters here; the station is built from the top node, not from what it
    // refers to.
    if (!OnlyContent(package))
        return false;
    const IGIMNode& top = *package.GetTopNode();
    root.SetGimFileName(package.GetName());
    root.SetBLHA(top.GetProperty(gim_key::kBlha));
    return bool(CBuildKNodeTool::CreateBDStationKNode(top, root));
}

bool CResLibToolService::BuildDeviceNodes(const CGimRoot& root, const IProject& package) const
{
    // Unlike the other two builders, this one works on the content itself.
    IGIMNode* device = OnlyContent(package);
    if (!device)
        return false;
    CBuildKNodeTool::CreateSingleDeviceKNode(*device, root).GetSubEquipDev().SetSymbolName(device->GetName());
    return true;
}

bool CResLibToolService::BuildTowerNodes(const CGimRoot& root, const IProject& package) const
{
    if (!OnlyContent(package))
        return false;
    root.SetRootType(GimRootType::Line);
    const CGimTowerPackage group = root.GetProject().AddSection().AddStrainSection().AddTowerGroup();
    // CreateSdTowerKNode receives nothing but the group, so the group must have its node before
    // that call.
    group.get()->SetGIMNode(package.GetTopNode());
    CGimCacheMgr::Instance().ClearGimCache(root.get());
    CBuildKNodeTool::CreateSdTowerKNode(group);
    return true;
}
