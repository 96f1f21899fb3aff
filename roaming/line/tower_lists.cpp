/*
 * Fills the two XML layout files behind the start and end tower lists and keeps a table from each
 * entry's id to its tower. Writing the start file rebuilds that table from the loaded packages.
 * Writing the end file copies one project's branch out of the saved start file, so the start file
 * has to be written first. Both go through one helper that empties the root of the existing file
 * and saves it again.
 */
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

// Packages of one solution, and copies of a package, name their entries alike, so the entry's name alone could
// stand for a tower of another project.
CString TowerId(int projectNumber, const CGimTowerPackage& tower)
{
    // The name is filled in last, so a %1 or %2 inside it is not taken for a placeholder.
    return u"%1/%2"_s.arg(projectNumber).arg(tower.GetGimFileName());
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
    // Cleared before the file is read: if loading fails, the callback never runs and no id finds a
    // tower.
    m_towers.clear();
    return ReplaceItems(GetStartFile(), [this](CXmlElement& root) {
        for (const IGim* item : CBusinessCommonTools::GetTransmissionGims()) {
            const CGimProject project = item->GetGimRoot().GetProject();
            if (!project)
                continue;
            CXmlElement& projectItem = AddItem(root, GetLineProjectName(*item));
            // The project was just appended, so the child count is its place from 1. Towers of the
            // second listed project get ids that begin with 2/. Packages without a project use up
            // no number.
            const int projectNumber = root.GetChildCount();
            for (const CGimTowerPackage& tower : CGimCommonTools::GetGimTowerPackageListInOrder(project)) {
                const CString id = TowerId(projectNumber, tower);
                AddItem(projectItem, GetTowerNumber(tower)).SetAttribute(CTreeComboBox::kData, id);
                // A tower without an entry name is still listed, but its id finds nothing. For a
                // repeated id the first tower stays.
                if (!tower.GetGimFileName().isEmpty() && !m_towers.contains(id))
                    m_towers.insert(id, {tower, projectNumber});
            }
        }
    });
}

Status CTowerLists::WriteEndFile(const CString& startId) const
{
    CXmlDocument startList;
    if (Status loaded = startList.LoadFile(GetStartFile()); !loaded)
        return loaded;
    // Copies of a package share the project's name, so the project is found by its place.
    const CXmlElement* projectItem = startList.GetRoot()->GetChild(m_towers.value(startId).projectNumber - 1);
    // With no project item the root stays empty, so towers of an earlier choice do not linger.
    return ReplaceItems(GetEndFile(), [&](CXmlElement& root) {
        if (projectItem)
            root.InsertChild(projectItem->Clone());
    });
}
