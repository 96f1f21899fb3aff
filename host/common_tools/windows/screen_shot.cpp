/*
 * Takes a picture of one screen, shows it full-screen in a dialog and saves the part that the user
 * frames. The mouse handlers maintain m_frame in window coordinates, and painting dims whatever
 * lies outside it. After acceptance the frame is converted to picture pixels and cut out.
 */
#include "host/common_tools/windows/screen_shot.h"

#include "host/toolkit/files.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {
constexpr int kSmallestFrame = 4; // anything less was a click
}

toolkit::Status CScreenShot::DoScreenShot(const CString& path)
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Grabbed before the dialog exists, so the dialog is not in its own picture.
    const QPixmap picture = screen->grabWindow();
    if (picture.isNull())
        return toolkit::Failure{u"当前桌面不允许截图，请用系统的截图工具保存后再添加图片！"_s};

    CScreenShot window(*screen, picture);
    if (window.exec() != Accepted)
        return {};
    const QPixmap frame = picture.copy(window.GetPictureRegion());
    return toolkit::ReplaceFileWith(path, [&](const CString& temporaryPath) -> toolkit::Status {
        if (!frame.save(temporaryPath))
            return toolkit::Failure{u"无法保存截图“%1”！"_s.arg(path)};
        return {};
    });
}

CScreenShot::CScreenShot(QScreen& screen, QPixmap picture)
    : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_picture(std::move(picture))
{
    setObjectName(u"screenShot"_s);
    // It may be the only window that is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    setCursor(Qt::CrossCursor);
    setGeometry(screen.geometry());
    setWindowState(Qt::WindowFullScreen);
}

void CScreenShot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_picture);
    // While no frame is drawn nothing is subtracted, and the whole picture is dimmed under the
    // hint.
    for (const QRect& outside : QRegion(rect()).subtracted(m_frame))
        painter.fillRect(outside, QColor(0, 0, 0, 110));

    if (!m_frame.isEmpty()) {
        painter.setPen(QPen(palette().highlight(), 2));
        painter.drawRect(m_frame);
        return;
    }
    const CString hint = u"拖动鼠标选择截图区域，按Enter截取全屏，按Esc或右键取消"_s;
    QRect banner = fontMetrics().boundingRect(hint).adjusted(-16, -10, 16, 10);
    banner.moveCenter({width() / 2, 2 * banner.height()});
    painter.fillRect(banner, Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(banner, Qt::AlignCenter, hint);
}

void CScreenShot::mousePressEvent(QMouseEvent* event)
{
    m_dragStart = event->pos();
}

void CScreenShot::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        // The drag may go in any direction: from (100, 100) to (50, 60) the frame starts at (50,
        // 60). The intersection keeps it inside the window.
        m_frame = QRect::span(m_dragStart, event->pos()) & rect();
        update();
    }
}

void CScreenShot::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return reject();
    // A frame 3 pixels wide or high counts as a click: it is dropped, and the hint returns for
    // another try.
    if (m_frame.width() >= kSmallestFrame && m_frame.height() >= kSmallestFrame)
        return accept();
    m_frame = {};
    update();
}

void CScreenShot::keyPressEvent(QKeyEvent* event)
{
    // Other keys go to the base class, which turns Escape into a rejection.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return QDialog::keyPressEvent(event);
    m_frame = rect();
    accept();
}

QRect CScreenShot::GetPictureRegion() const
{
    // On a scaled screen the picture has more pixels than the window: 3840 against 1920 doubles a
    // frame at x 100, width 200, to x 200, width 400.
    return QTransform::fromScale(double(m_picture.width()) / width(), double(m_picture.height()) / height())
        .mapRect(m_frame);
}
