// What both roaming dialogs have: height and speed, and the buttons that start, pause and stop a flight.
#pragma once

#include "host/common_tools/windows/base_dialog.h"
#include "roaming/flight/roaming_view.h"

class QComboBox;
class QFormLayout;
class QSpinBox;

class CFlightDlg : public CBaseDialog
{
protected:
    CFlightDlg(const CString& objectName, const CString& title);

    virtual void OnStartPause() = 0;
    virtual void OnStop() = 0;

    /// The rows "漫游高度" and "漫游速度".
    QFormLayout* CreateSettingRows();
    QBoxLayout* CreateFlightButtons();

    /// Nothing when the height is out of range, which the user has then been told.
    std::optional<FlightSettings> ReadSettings();
    void ShowFlightState(FlightState state, bool hasRoute);

private:
    QSpinBox* m_height;
    QComboBox* m_speed;
    QPushButton* m_startPause;
    QPushButton* m_stop;
};
