/*
 * Keeps a list of the dialogs that exist, so that the host can ask them to close. The constructor
 * enters a dialog in the list and the destructor takes it out. Showing goes through setVisible,
 * which corrects the position beforehand and the minimising behaviour afterwards.
 */
#include "host/common_tools/windows/base_dialog.h"

#include "host/common_tools/windows/user_prompts.h"
#include "host/common_tools/windows/window_placement.h"

#include <QBoxLayout>
#include <QPointer>
#include <QPushButton>

namespace {
QList<CBaseDialog*> g_dialogs;
}

CBaseDialog::CBaseDialog(const CString& objectName, const CString& title, QWidget* parent)
    : QDialog(PromptOwner(parent))
{
    setObjectName(objectName);
    setWindowTitle(title);
    g_dialogs.append(this);
}

CBaseDialog::~CBaseDialog()
{
    g_dialogs.removeOne(this);
}

void CBaseDialog::ShowModeless()
{
    setAttribute(Qt::WA_DeleteOnClose);
    // WA_Resized tells that the dialog was given an explicit size, which may exceed the screen;
    // without one the layout chooses the size.
    if (testAttribute(Qt::WA_Resized) && !isVisible())
        ResizeOnScreen(*this, size());
    show();
    raise();
    activateWindow();
}

void CBaseDialog::setVisible(bool visible)
{
    if (visible && !isVisible())
        KeepOnScreen(*this);
    QDialog::setVisible(visible);
    // This has to follow the base call, since it changes a property of the native window, which
    // may not exist before the first show.
    if (visible && !isModal() && windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
        MinimiseWithoutOwner(*this);
}

QPushButton* CBaseDialog::CreateButton(const CString& objectName, const CString& text, std::function<void()> press)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, std::move(press));
    return button;
}

QBoxLayout* CBaseDialog::CreateOkCancelRow(const CString& okText, const CString& cancelText)
{
    QPushButton* ok = CreateButton(u"ok"_s, okText, [this] { accept(); });
    ok->setDefault(true);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(CreateButton(u"cancel"_s, cancelText, [this] { reject(); }));
    return row;
}

bool CDlgMgrTool::CloseDialog()
{
    // Closing a dialog can delete it and so change g_dialogs, hence the walk over a copy; a
    // QPointer turns null when its dialog goes.
    const QList<QPointer<CBaseDialog>> dialogs(g_dialogs.begin(), g_dialogs.end());
    for (const QPointer<CBaseDialog>& dialog : dialogs) {
        if (!dialog || dialog->isModal() || !dialog->isWindow())
            continue;
        const bool deletesItself = dialog->testAttribute(Qt::WA_DeleteOnClose); // closing clears the attribute
        dialog->OnCloseRequest();
        // A refusal ends the walk: dialogs already closed stay closed, and the later ones are not
        // asked.
        if (dialog && dialog->isVisible())
            return false;
        // It must be gone before what it shows is.
        if (deletesItself)
            delete dialog;
    }
    return true;
}
