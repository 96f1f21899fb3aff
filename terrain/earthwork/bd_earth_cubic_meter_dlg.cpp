/*
 * Supplies the substation's part of the earthwork dialog: which elements are foundations, how a
 * row is filled from a model and what the view shows meanwhile. Entering the pick view hides the
 * other models and clips the view to the foundations; leaving it undoes both. Pits join and leave
 * the clip view while there is one.
 */
#include "terrain/earthwork/bd_earth_cubic_meter_dlg.h"

#include "host/gim/scene/element_node.h"
#include "host/gis_view/gis_common_tool.h"
#include "shared/solution_getters.h"
#include "terrain/earthwork/quantities.h"

using namespace earthwork_key;

namespace {

bool IsFoundationName(const CString& name)
{
    // A name that contains an excluded word fails even if it also names a foundation: “设备基础”
    // passes, “基础梁” does not.
    return name.contains(u"基础") && !name.contains(u"基础墙") && !name.contains(u"基础梁");
}

/// Empty for what is no IFC element.
CString GetIfcValue(KNode* element, const CString& key)
{
    const CGimBase view(element);
    return gim_tag::IsIfcLevel(view.GetTag()) ? view.GetFamValue(key, gim_family::kIfc) : CString();
}

std::vector<KNode*> GetEquipmentAndIfcElements(const CProject& project)
{
    std::vector<KNode*> elements;
    for (const IGim* item : project.GetGims()) {
        // Packages that are not loaded are passed over before their nodes are asked for.
        if (!item->IsLoaded())
            continue;
        for (KNode* element : item->GetGimRoot().get()->GetAllNode())
            if (element->GetTag() == gim_tag::kEquipment || gim_tag::IsIfcLevel(element->GetTag()))
                elements.push_back(element);
    }
    return elements;
}

qmr::gim::Blha GetStationFrame(const CProject& project)
{
    // The first package with a position sets the frame for the whole station; without any, a
    // default frame is returned.
    for (const IGim* item : project.GetGims())
        if (const CString blha = item->GetGimRoot().GetBLHA(); !blha.isEmpty())
            return qmr::gim::ReadBlha(blha);
    return {};
}

} // namespace

bool CBdEarthCubicMeterDlg::IsFoundation(KNode* element) const
{
    return IsFoundationName(GetIfcValue(element, gim_key::kName));
}

bool CBdEarthCubicMeterDlg::IsInRegion(const osg::Vec3d& world) const
{
    // Without a clip view there is no limit, so every point counts as inside.
    return !m_clipView || m_clipView->CheckIsIn(world);
}

void CBdEarthCubicMeterDlg::EnterPickView()
{
    NodeList foundations;
    // Nodes with mask 0 are already invisible and are left out. Otherwise LeavePickView would show
    // models that were hidden before the dialog opened.
    for (KNode* element : GetEquipmentAndIfcElements(GetProject()))
        if (osg::Node* node = GetKNodeOsgNode(element); node && node->getNodeMask() != 0)
            (IsFoundation(element) ? foundations : m_hiddenNodes).emplace_back(node);
    CBusinessCommonTools::ShowModels(m_hiddenNodes, false);
    m_clipView.emplace(qmr::gim::FrameToWorld(GetStationFrame(GetProject())), std::move(foundations));
}

void CBdEarthCubicMeterDlg::LeavePickView()
{
    // The exchange empties the list, so a second call has no models left to show again.
    CBusinessCommonTools::ShowModels(std::exchange(m_hiddenNodes, {}), true);
    m_clipView.reset();
}

void CBdEarthCubicMeterDlg::AddPitToView(osg::Node* pit)
{
    if (m_clipView)
        m_clipView->AddNode(pit);
}

void CBdEarthCubicMeterDlg::RemovePitFromView(osg::Node* pit)
{
    if (m_clipView)
        m_clipView->RemoveNode(pit);
}

std::vector<KNode*> CBdEarthCubicMeterDlg::CollectFoundations() const
{
    std::vector<KNode*> elements = GetEquipmentAndIfcElements(GetProject());
    std::erase_if(elements, [this](KNode* element) {
        // An element without IFC values gives empty texts for both tests and is dropped, so plain
        // equipment is never listed. The category counts here as well, while IsFoundation goes by
        // the name alone.
        return !IsFoundation(element) && !IsFoundationName(GetIfcValue(element, gim_key::kCategory));
    });
    return elements;
}

bool CBdEarthCubicMeterDlg::FillRow(BnsNode& row, const osg::BoundingBox& model) const
{
    row.SetData(kModel, GetIfcValue(row.GetObject(), gim_key::kName));
    row.SetData(kCategory, GetIfcValue(row.GetObject(), gim_key::kCategory));
    SetNumber(row, kDepth, FloatRound(model.zMax() - model.zMin(), 3));
    SetUsualParameters(row);
    return true;
}

void CBdEarthCubicMeterDlg::UpdateRowKey(KNode& row) const
{
    // Foundations with an equal key are merged into one row when the dialog opens, so this key
    // decides what counts as the same foundation.
    row.SetData(kKey, BuildPitKey(row));
}

void CBdEarthCubicMeterDlg::UpdateComputedDepth(KNode& row) const
{
    // The depth cell is in metres and the computed depth in millimetres: 2.257 becomes 2257, which
    // PitShapeOf divides back.
    row.SetData(kComputedDepth, GetNumber(row, kDepth) * kMillimetresPerMetre);
}

std::vector<EarthworkExportColumn> CBdEarthCubicMeterDlg::GetExportColumns() const
{
    return MakeExportColumns({}, u"m"_s);
}
