/*
 * Supplies the earthwork dialog with tower foundations, whose values come from the family data of
 * their GIM nodes. FillRow copies these values into a new row, UpdateComputedDepth prepares the
 * depth for the volume, and UpdateRowKey decides which rows the export merges.
 */
#include "terrain/earthwork/sd_earth_cubic_meter_dlg.h"

#include "host/business/solution/project.h"
#include "host/gim/gim_common_tools.h"
#include "host/gis_view/terrain_tools.h"
#include "terrain/earthwork/quantities.h"

using namespace earthwork_key;

bool CSdEarthCubicMeterDlg::IsFoundation(KNode* element) const
{
    const CGimTowerSubDevice device(element);
    return device.GetTag() == gim_tag::kTowerSubDevice && device.GetSubDeviceType() == gim_sub_device::kFoundation;
}

void CSdEarthCubicMeterDlg::EnterPickView()
{
    CBusinessCommonTools::ShowGround(false);
}

void CSdEarthCubicMeterDlg::LeavePickView()
{
    CBusinessCommonTools::ShowGround(true);
}

// A tower at which two strain sections meet belongs to both, but is dug for once.
std::vector<KNode*> CSdEarthCubicMeterDlg::CollectFoundations() const
{
    std::vector<KNode*> foundations;
    for (const IGim* item : GetProject().GetGims())
        for (const CGimTowerPackage& tower : CGimCommonTools::GetGimTowerPackageListInOrder(item->GetGimRoot()))
            for (const CGimTowerSubDevice& foundation : tower.GetBases())
                foundations.push_back(foundation.get());
    return foundations;
}

bool CSdEarthCubicMeterDlg::FillRow(BnsNode& row, const osg::BoundingBox&) const
{
    const FamNode* family = CGimBase(&row).GetFamNode();
    // Leaving before the first write keeps the row free of values.
    if (!family)
        return false;
    row.SetData(kModel, family->GetValue(gim_key::kType));
    row.SetData(kConcrete, family->GetValue(u"CONCRETEVOL"));
    row.SetData(kWallConcrete, family->GetValue(u"WALLVOL"));
    // The depth comes from the family, not from the model's box, and is rounded to whole
    // millimetres: 2500.4 becomes 2500.
    SetNumber(row, kDepth, FloatRound(toolkit::CStringToolkit::StrToDouble(family->GetValue(u"DEEP")), 0));
    SetUsualParameters(row, family->GetValue(u"SOILTYPE"));
    return true;
}

void CSdEarthCubicMeterDlg::UpdateRowKey(KNode& row) const
{
    // Both concrete volumes belong to the key because the export shows them: a merged line keeps
    // the first row's texts, so rows that differ there must stay apart. The key has to be rebuilt
    // after any of these values changes.
    row.SetData(kKey, JoinTexts(row, {kModel, kDepth, kConcrete, kWallConcrete, kSoil, kExcavation, kSize, kSlope,
                                      kWorkingFace}));
}

void CSdEarthCubicMeterDlg::UpdateComputedDepth(KNode& row) const
{
    // The shown depth is already in millimetres, so it is taken over unscaled. This must precede
    // RecomputeQuantities, which reads the computed depth.
    row.SetData(kComputedDepth, GetNumber(row, kDepth));
}

std::vector<EarthworkExportColumn> CSdEarthCubicMeterDlg::GetExportColumns() const
{
    using enum office::CellFormat::Align;
    using enum EarthworkExportColumn::Kind;
    return MakeExportColumns(
        {{kConcrete, u"混凝土体积(m³)"_s, Centre, Number}, {kWallConcrete, u"护壁混凝土体积(m³)"_s, Centre, Number}},
        u"mm"_s);
}
