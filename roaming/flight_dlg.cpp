#include "roaming/flight_dlg.h"

#include "host/common_tools/windows/user_prompts.h"
#include "host/gis_view/gis_common_tool.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int kDefaultHeight = 15;
constexpr int kMaxHeight = 10000;
constexpr int kExtraHeight = 4;
constexpr double kSlowestSpeed = 12.5; // each further choice doubles it
constexpr int kButtonWidth = 96;
constexpr int kDialogWidth = 320;

/// The upper left corner, or further left in a narrow view, whose middle is where the avatar flies.
QPoint PlaceInView(const QWidget& view)
{
    constexpr QPoint kCorner(8, 48);
    constexpr int kRoomForAvatar = 120;
    return view.mapToGlobal(
        QPoint(std::min(kCorner.x(), view.width() / 2 - kRoomForAvatar - kDialogWidth), kCorner.y()));
}

} // namespace

CFlightDlg::CFlightDlg(const CString& objectName, const CString& title)
    : CBaseDialog(objectName, title), m_height(new QSpinBox(this)), m_speed(new QComboBox(this)),
      m_startPause(CreateButton(u"startPause"_s, {}, [this] { OnStartPause(); })),
      m_stop(CreateButton(u"stop"_s, u"停  止"_s, [this] { OnStop(); }))
{
    m_height->setObjectName("height");
    m_height->setRange(0, INT_MAX); // too great a height gets a message, rather than losing its last digit
    m_height->setValue(kDefaultHeight);
    m_height->setKeyboardTracking(false); // an emptied box goes back to the last whole entry
    m_height->setAttribute(Qt::WA_InputMethodEnabled, false);

    m_speed->setObjectName("speed");
    m_speed->addItems({u"1/8倍"_s, u"1/4倍"_s, u"1/2倍"_s, u"1.0倍"_s, u"2.0倍"_s, u"4.0倍"_s, u"8.0倍"_s});

    resize(kDialogWidth, 0);
    if (IOsgViewPort* viewPort = CGISCommonTool::GetActiveViewPort()) {
        const QPoint place = PlaceInView(*viewPort->GetWindow());
        move(std::max(place.x(), viewPort->GetWindow()->window()->x()), place.y());
    }
}

QFormLayout* CFlightDlg::CreateSettingRows()
{
    auto* rows = new QFormLayout;
    rows->addRow(u"漫游高度(m):"_s, m_height);
    rows->addRow(u"漫游速度:"_s, m_speed);
    return rows;
}

QBoxLayout* CFlightDlg::CreateFlightButtons()
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : {m_startPause, m_stop}) {
        button->setMinimumWidth(kButtonWidth);
        row->addWidget(button);
        row->addStretch();
    }
    return row;
}

std::optional<FlightSettings> CFlightDlg::ReadSettings()
{
    m_height->interpretText();
    if (m_height->value() > kMaxHeight) {
        ShowMessage(u"高度值必须在[0-%1]范围内"_s.arg(kMaxHeight), u"错误"_s);
        return std::nullopt;
    }
    return FlightSettings{.heightOffset = double(m_height->value() + kExtraHeight),
                          .speed = std::ldexp(kSlowestSpeed, m_speed->currentIndex())};
}

void CFlightDlg::ShowFlightState(FlightState state, bool hasRoute)
{
    const bool isFlying = state == FlightState::Flying;
    m_height->setEnabled(!isFlying);
    m_speed->setEnabled(!isFlying);
    m_startPause->setText(isFlying ? u"|| 暂  停"_s : u"▷  开  始"_s);
    m_startPause->setEnabled(hasRoute);
    m_stop->setEnabled(state != FlightState::Stopped);
}
