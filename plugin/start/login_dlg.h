// The first window: a borderless picture on which the user logs in to the review server or enters offline.
#pragma once

#include "host/common_tools/windows/base_dialog.h"

#include <QIcon>

class QCheckBox;
class QLineEdit;

class CLoginDlg final : public CBaseDialog
{
public:
    CLoginDlg();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLayout* CreateForm();
    void ShowRememberedValues();
    void Login();
    void OfflineLogin();

    QIcon m_background;
    QLineEdit* m_server;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QCheckBox* m_remember;
    QPushButton* m_login;
    QPushButton* m_offline;
    QPoint m_dragOrigin;
};
