// Plays the user when modal windows appear. A test says beforehand what it expects and how to answer; a modal window
// that nobody expected fails the test and is dismissed, and so does an expected one that never came.
#pragma once

#include "host/common_tools/windows/user_prompts.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <list>

class ModalAnswers : public QObject
{
public:
    ModalAnswers();
    ~ModalAnswers() override;

    /// `use` must close the dialog. It may itself expect further windows.
    void ExpectDialog(const CString& objectName, std::function<void(QWidget& dialog)> use);
    /// A message box whose text contains `text`; it is answered with OK.
    void ExpectMessage(const CString& text) { ExpectQuestion(text, Answer::Yes); }
    /// A box of the program must also have the caption, icon and buttons that its row in the table of boxes in
    /// modal_answers.cpp gives it.
    void ExpectQuestion(const CString& text, Answer answer);
    /// The same, for a box that must also look like this.
    struct BoxLook
    {
        CString caption;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };
    void ExpectQuestion(const CString& text, Answer answer, const BoxLook& look);
    /// A file picker, which is given the path, or cancelled when it is empty. A filter, when given, is the one that
    /// it must offer: "GIM文件 (*.gim);;所有文件 (*)".
    void ExpectFilePicker(const CString& path, const CString& filter = {});
    /// A context menu, whose entry with that text is chosen.
    void ExpectMenu(const CString& entry);
    void ExpectMenu(std::function<void(class QMenu& menu)> use);

    /// Prints, at the end of a run of all the program's tests, the rows of the table of boxes that no box matched.
    static testing::TestEventListener* NewBoxTableReport();

    /// Turns the event loop until every expected window has been answered.
    void WaitUntilAnswered();

    /// The files that the program asked the desktop to open.
    const QStringList& OpenedDocuments() const { return m_openedDocuments; }

    /// While it lives, documents go to the desktop's own opener, found on the path, and there is none.
    class NoProgramToOpen
    {
    public:
        explicit NoProgramToOpen(ModalAnswers& answers);
        ~NoProgramToOpen();

    private:
        ModalAnswers& m_answers;
        QByteArray m_path;
    };

private:
    Q_OBJECT
    void StandInForTheDesktop();

    struct Expectation
    {
        CString description;
        std::function<bool(QWidget&)> matches;
        std::function<void(QWidget&)> use;
    };

    void Poll();
    void Handle(QWidget& window);

    std::list<Expectation> m_expected;
    QList<QPointer<QWidget>> m_inUse;
    QStringList m_openedDocuments;
};
