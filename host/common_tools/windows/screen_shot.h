// Freezes the screen, and lets the user drag a frame around the part of it that is wanted.
#pragma once

#include "host/toolkit/result.h"

#include <QDialog>

class CScreenShot final : public QDialog
{
public:
    /// Writes the picture in the format of the path's extension. A user who cancels is no failure, and leaves no file.
    static toolkit::Status DoScreenShot(const CString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CScreenShot(QScreen& screen, QPixmap picture);

    /// The frame, in the picture's own pixels.
    QRect GetPictureRegion() const;

    QPixmap m_picture;
    QPoint m_dragStart;
    QRect m_frame;
};
