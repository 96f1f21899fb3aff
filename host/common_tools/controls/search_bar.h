// An edit box with a button that reads "查找", and "取消" while the result of a search is shown.
#pragma once

#include "host/toolkit/text.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

class CSearchBar : public QWidget
{
    Q_OBJECT

public:
    CSearchBar();

    /// What the button and the Enter key do; nothing when the text is blank.
    void Search();
    /// Empties the box without a signal, for when the owner has dropped the result itself.
    void Reset();

signals:
    void SearchRequested(const CString& text);
    /// The text has become blank, by hand or through "取消".
    void Cleared();

private:
    void ShowSearching(bool searching);

    QLineEdit* m_text;
    QPushButton* m_button;
    bool m_searching = false;
};
