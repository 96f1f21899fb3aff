/*
 * The dialog fills its fields from the stored configuration and closes as accepted in two ways:
 * after the server has granted a session, which is handed to the shared start data before the
 * values are saved, or offline, after the online entries have been removed from the project list.
 * Its caller cannot tell the two apart by the result and looks at the start data instead. As the
 * window has no frame, it paints its own background and moves itself with the mouse.
 */
#include "plugin/start/login_dlg.h"

#include "host/common_tools/windows/def_image.h"
#include "host/common_tools/windows/user_prompts.h"
#include "plugin/online/review_server.h"
#include "plugin/projects/project_list.h"
#include "plugin/start/login_config.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr QSize kPictureSize(678, 426);
// The margins leave the form 678 - 372 - 44 = 262 pixels of width and 426 - 112 - 34 = 280 of
// height, so they have to change with the picture.
constexpr QMargins kFormOnPicture(372, 112, 44, 34);

// The rules reach only direct children of the widget named "login". Object names are
// case-sensitive here: "login" is the dialog and "logIn" the button.
constexpr char kStyle[] = R"(
    #login > QLineEdit { min-height: 30px; padding: 0 4px; border: 1px solid #c5ced6; border-radius: 4px; }
    #login > QLineEdit:focus { border-color: #12606b; }
    #login > QPushButton { min-height: 30px; border: 1px solid #12606b; border-radius: 4px; color: #12606b; }
    #login > QPushButton:hover, #login > QPushButton:focus { background: #dcecee; }
    #login > QPushButton#logIn { background: #12606b; color: white; }
    #login > QPushButton#logIn:disabled { background: #8fb3b8; }
)";

QLineEdit* CreateField(const char* name, const CString& icon, const CString& hint)
{
    auto* field = new QLineEdit;
    field->setObjectName(name);
    field->setPlaceholderText(hint);
    field->addAction(CDefImage::LoadIcon(icon), QLineEdit::LeadingPosition);
    return field;
}

void ShowLoginError(const CString& text)
{
    ShowMessage(text, u"登录"_s, MessageIcon::Error);
}

// Blanks alone count as empty. The focus moves to the field first, so the user can type there once
// the message is closed.
bool IsFilled(QLineEdit& field, const CString& complaint)
{
    if (!field.text().trimmed().isEmpty())
        return true;
    field.setFocus();
    ShowLoginError(complaint);
    return false;
}

} // namespace

CLoginDlg::CLoginDlg()
    : CBaseDialog(u"login"_s, u"登录"_s), m_background(CDefImage::LoadIcon(u"login-background"_s)),
      m_server(CreateField("server", u"network-server-symbolic"_s, u"请输入IP地址"_s)),
      m_user(CreateField("user", u"im-user"_s, u"请输入用户名"_s)),
      m_password(CreateField("password", u"object-locked"_s, u"请输入密码"_s)),
      m_remember(new QCheckBox(u"记住密码"_s)), m_login(CreateButton("logIn", u"登录"_s, [this] { Login(); })),
      m_offline(CreateButton("offline", u"离线评审"_s, [this] { OfflineLogin(); }))
{
    setWindowFlag(Qt::FramelessWindowHint);
    setStyleSheet(kStyle);
    setFixedSize(kPictureSize);
    m_password->setEchoMode(QLineEdit::Password);
    m_remember->setObjectName("remember");
    // Makes the Enter key log in.
    m_login->setDefault(true);
    setLayout(CreateForm());
    ShowRememberedValues();
}

QLayout* CLoginDlg::CreateForm()
{
    QPushButton* cancel = CreateButton("cancel", u"取消"_s, [this] { reject(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_login);
    buttons->addWidget(cancel);

    auto* form = new QVBoxLayout;
    form->setContentsMargins(kFormOnPicture);
    form->setSpacing(10);
    for (QWidget* field : std::initializer_list<QWidget*>{m_server, m_user, m_password, m_remember}) {
        // The layout has no parent yet, so adding the fields to it would not make them children of
        // the dialog. They need to be in its window before the tab order is set, and the order of
        // parenting gives their own sequence.
        field->setParent(this);
        form->addWidget(field);
    }
    form->addLayout(buttons);
    form->addStretch();
    form->addWidget(m_offline);

    setTabOrder(m_remember, m_login);
    setTabOrder(m_login, cancel);
    setTabOrder(cancel, m_offline);
    return form;
}

void CLoginDlg::ShowRememberedValues()
{
    const LoginConfig config = ReadLoginConfig();
    m_server->setText(config.serverAddress);
    m_user->setText(config.userName);
    m_password->setText(config.password);
    m_remember->setChecked(config.remembersPassword);
    // The button's hidden state also carries the setting: Login reads it back when it writes the
    // configuration.
    m_offline->setVisible(config.offlineEnabled);

    m_login->setFocus();
    // The fields are visited from bottom to top, so the last focus set is that of the topmost
    // empty one. With user and password empty, the focus goes to the password and then ends on the
    // user. With all filled it stays on the login button.
    for (QLineEdit* field : {m_password, m_user, m_server})
        if (field->text().isEmpty())
            field->setFocus();
}

void CLoginDlg::Login()
{
    // The first empty field stops the chain, so only one complaint is shown at a time.
    if (!IsFilled(*m_server, u"请输入服务器地址！"_s) || !IsFilled(*m_user, u"请输入用户名！"_s) ||
        !IsFilled(*m_password, u"请输入密码！"_s))
        return;

    // Keeps the button from starting a second login while this one runs. It is enabled again
    // before the result is examined, so a failed attempt can be repeated.
    m_login->setEnabled(false);
    const auto session = review_server::Login(review_server::CompleteAddress(m_server->text().trimmed()),
                                              m_user->text().trimmed(), m_password->text().trimmed());
    m_login->setEnabled(true);
    if (!session) {
        // A failure without a reason ends quietly, with the dialog still open and the entries
        // kept.
        if (!session.Reason().isEmpty())
            ShowLoginError(session.Reason());
        return;
    }

    CAppStartDataTool::Instance().SetOnLineLogin(*session);
    // A failed save is reported but does not undo the login. The address is stored as typed, not
    // in its completed form, and the password is passed on even when it is not to be remembered,
    // because the writer drops it.
    ReportFailure(WriteLoginConfig({.offlineEnabled = !m_offline->isHidden(),
                                    .remembersPassword = m_remember->isChecked(),
                                    .serverAddress = m_server->text(),
                                    .userName = m_user->text(),
                                    .password = m_password->text()}));
    accept();
}

// No session is set and the configuration is not written, so the remembered values stay as they
// were.
void CLoginDlg::OfflineLogin()
{
    RemoveOnlineEntries();
    accept();
}

void CLoginDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_background.paint(&painter, rect());
}

void CLoginDlg::mousePressEvent(QMouseEvent* event)
{
    m_dragOrigin = event->pos();
}

void CLoginDlg::mouseMoveEvent(QMouseEvent* event)
{
    // The window moves so that the grabbed point stays under the cursor. Grabbed at (100, 50) and
    // dragged to (500, 300) on the screen, its corner goes to (400, 250).
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragOrigin);
}
