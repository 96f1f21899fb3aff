// The editor of one question, in the right half of the question pane. It keeps no record: the pane tells it what to
// show, and hears of every change at once.
#pragma once

#include "records/faq/faq_entity.h"

#include <QWidget>

class CThumbNailControl;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QToolBar;

class CQuestionAddDlg final : public QWidget
{
    Q_OBJECT

public:
    CQuestionAddDlg();

    void ShowRecord(const FAQEntity& question);
    void SetReadOnly(bool readOnly);
    CThumbNailControl& GetStrip() const { return *m_strip; }

signals:
    /// The user changed the value that a record holds under `key`.
    void FieldEdited(const CString& key, const CString& text);
    void FAQChosen(const FAQEntity& entry);

protected:
    bool eventFilter(QObject* box, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolBar* CreateToolbar();
    void SetUpBoxes();
    void ReportChanges();
    void TrimBox(const QObject* box);
    void UpdateFAQButton();
    void PickFAQ();
    void SaveAsFAQ();

    QLineEdit* m_title;
    QLineEdit* m_deduction;
    QComboBox* m_severity;
    QPlainTextEdit* m_content;
    CThumbNailControl* m_strip;
    QToolBar* m_toolbar = nullptr;
    QAction* m_saveAsFAQ = nullptr;
};
