#include "roaming/line/earth_manipulator_cmd.h"

namespace {

constexpr RoamingStyle kLineRoaming{.range = ManipulatorSimulator::kDefaultRange,
                                    .pausesAtAvatarHeight = true,
                                    .stopKeepsCameraAngles = false,
                                    .lineStipple = osgEarth::Annotation::LineStyle::kSolid};

} // namespace

void EarthManipulatorCmd::_OnInstall()
{
    m_dialog = new ModelCruiseDebugDlg(m_view.emplace(m_viewPort, kLineRoaming));
    m_dialog->ShowModeless();
}

void EarthManipulatorCmd::_PreExitTool()
{
    if (m_dialog)
        m_dialog->Shutdown();
    m_view.reset();
}
