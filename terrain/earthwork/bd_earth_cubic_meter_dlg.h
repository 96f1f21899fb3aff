// The earthwork of a substation: its foundations are the IFC elements that are named so, and their depths are the
// heights of their models in metres. While it is open, the view shows nothing else.
#pragma once

#include "host/gis_view/gis_clip_view.h"
#include "terrain/earthwork/earth_cubic_meter_dlg.h"

class CBdEarthCubicMeterDlg final : public CEarthCubicMeterDlg
{
public:
    explicit CBdEarthCubicMeterDlg(const CProject& project) : CEarthCubicMeterDlg(project, u"设备基础土方量统计"_s) {}

    bool IsFoundation(KNode* element) const override;
    bool IsInRegion(const osg::Vec3d& world) const override;

private:
    void EnterPickView() override;
    void LeavePickView() override;
    void AddPitToView(osg::Node* pit) override;
    void RemovePitFromView(osg::Node* pit) override;

    std::vector<KNode*> CollectFoundations() const override;
    bool FillRow(BnsNode& row, const osg::BoundingBox& model) const override;
    void UpdateRowKey(KNode& row) const override;
    void UpdateComputedDepth(KNode& row) const override;
    std::vector<EarthworkExportColumn> GetExportColumns() const override;

    std::optional<CGisClipView> m_clipView;
    NodeList m_hiddenNodes;
};
