// The earthwork of a line: its foundations are those of the towers, and their depths are millimetres.
#pragma once

#include "terrain/earthwork/earth_cubic_meter_dlg.h"

class CSdEarthCubicMeterDlg final : public CEarthCubicMeterDlg
{
public:
    explicit CSdEarthCubicMeterDlg(const CProject& project) : CEarthCubicMeterDlg(project, u"基础土方量统计"_s) {}

    bool IsFoundation(KNode* element) const override;

private:
    void EnterPickView() override;
    void LeavePickView() override;

    std::vector<KNode*> CollectFoundations() const override;
    bool FillRow(BnsNode& row, const osg::BoundingBox& model) const override;
    void UpdateRowKey(KNode& row) const override;
    void UpdateComputedDepth(KNode& row) const override;
    std::vector<EarthworkExportColumn> GetExportColumns() const override;
};
