#include "roaming/line/tower_lists.h"

#include "host/business/solution/solution_tools.h"
#include "host/common_tools/controls/tree_combo_box.h"
#include "host/gim/gim_common_tools.h"
#include "host/toolkit/path_config.h"
#include "host/toolkit/xml_document.h"
#include "panels/model_tree/line_tree.h"

using toolkit::CXmlDocument;
using toolkit::CXmlElement;
using toolkit::Status;

namespace {

Status ReplaceItems(const CString& path, const std::function<void(CXmlElement& root)>& addItems)
{
    CXmlDocument document;
    if (Status loaded = document.LoadFile(path); !loaded)
        return loaded;
    document.GetRoot()->RemoveAllChildren();
    addItems(*document.GetRoot());
    return document.SaveFile(path, toolkit::OldFile::Discard);
}

CXmlElement& AddItem(CXmlElement& parent, const CString& name)
{
    CXmlElement& item = *parent.AddChild(CTreeComboBox::kItem);
    item.SetAttribute(CTreeComboBox::kName, name);
    return item;
}

} // namespace

CString CTowerLists::GetStartFile()
{
    return CPathConfig::GetLayoutFile(u"漫游起点.xml"_s);
}

CString CTowerLists::GetEndFile()
{
    return CPathConfig::GetLayoutFile(u"漫游终点.xml"_s);
}

Status CTowerLists::WriteStartFile()
{
    m_towers.clear();
    return ReplaceItems(GetStartFile(), [this](CXmlElement& root) {
        for (const IGim* item : CBusinessCommonTools::GetTransmissionGims()) {
            const CGimProject project = item->GetGimRoot().GetProject();
            if (!project)
                continue;
            const CString projectName = GetLineProjectName(*item);
            CXmlElement& projectItem = AddItem(root, projectName);
            for (const CGimTowerPackage& tower : CGimCommonTools::GetGimTowerPackageListInOrder(project)) {
                // The id of the tower's model node, which a package names its entry by. A copy of a package lists its
                // towers again, and the first of equal ids is the one that is found.
                const CString id = tower.GetGimFileName();
                AddItem(projectItem, GetTowerNumber(tower)).SetAttribute(CTreeComboBox::kData, id);
                if (!id.isEmpty() && !m_towers.contains(id))
                    m_towers.insert(id, {tower, projectName});
            }
        }
    });
}

Status CTowerLists::WriteEndFile(const CString& startId) const
{
    CXmlDocument startList;
    if (Status loaded = startList.LoadFile(GetStartFile()); !loaded)
        return loaded;
    const CString projectName = m_towers.value(startId).projectName;
    return ReplaceItems(GetEndFile(), [&](CXmlElement& root) {
        for (const CXmlElement* projectItem : startList.GetRoot()->GetChildren()) {
            if (projectItem->GetAttribute(CTreeComboBox::kName) == projectName)
                root.InsertChild(projectItem->Clone());
        }
    });
}
