// The base of the plug-in's dialogs. The host knows them all, so that a command, or the closing of a project, can ask
// them to close.
#pragma once

#include "host/toolkit/text.h"

#include <QDialog>

#include <functional>

class QBoxLayout;
class QPushButton;

class CBaseDialog : public QDialog
{
    Q_OBJECT

public:
    /// Without a parent it belongs to the modal window that is open, or else to the main frame.
    CBaseDialog(const CString& objectName, const CString& title, QWidget* parent = nullptr);
    ~CBaseDialog() override;

    /// Runs it modally; true when it was accepted.
    bool DoModal() { return exec() == Accepted; }

    /// Shows it beside the main frame. It deletes itself when it closes; a QPointer to it is its singleton.
    void ShowModeless();

    /// The host asks the dialog to close, also while it is hidden. One that stays visible has refused.
    virtual void OnCloseRequest() { reject(); }

    /// Keeps its frame on the screen as it appears. A modeless one with a minimise box is minimised alone.
    void setVisible(bool visible) override;

protected:
    /// A button that Enter presses only when it is made the default one.
    QPushButton* CreateButton(const CString& objectName, const CString& text, std::function<void()> press);

    /// A row with the buttons "ok" and "cancel" at its right, which call accept and reject.
    QBoxLayout* CreateOkCancelRow(const CString& okText = u"确定"_s, const CString& cancelText = u"取消"_s);
};

namespace CDlgMgrTool {

/// Asks every modeless dialog to close, and deletes those that delete themselves. False when one stayed open, because
/// the user chose to keep unsaved work.
bool CloseDialog();

} // namespace CDlgMgrTool
