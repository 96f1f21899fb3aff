/*
 * Turns Enter or a click into SearchRequested with the trimmed text, and reports through Cleared
 * when the box becomes blank. m_searching decides whether the button searches or clears; any
 * change of the text resets it, since the result shown no longer belongs to that text.
 */
#include "host/common_tools/controls/search_bar.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

CSearchBar::CSearchBar() : m_text(new QLineEdit), m_button(new QPushButton)
{
    m_text->setObjectName("searchText");
    m_button->setObjectName("search");
    // In a dialog, Enter would also click an auto-default button, and as the search has just set
    // m_searching, that click would clear the text.
    m_button->setAutoDefault(false);
    ShowSearching(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_text, 1);
    layout->addWidget(m_button);

    connect(m_text, &QLineEdit::returnPressed, this, &CSearchBar::Search);
    connect(m_button, &QPushButton::clicked, this, [this] { m_searching ? m_text->clear() : Search(); });
    connect(m_text, &QLineEdit::textChanged, this, [this](const CString& text) {
        ShowSearching(false);
        if (text.trimmed().isEmpty())
            emit Cleared();
    });
}

void CSearchBar::Search()
{
    if (const CString text = m_text->text().trimmed(); !text.isEmpty()) {
        ShowSearching(true);
        emit SearchRequested(text);
    }
}

void CSearchBar::Reset()
{
    // Blocks only the bar's own signals: the edit box still reports its change, so the button goes
    // back to "查找" while Cleared stays silent.
    const QSignalBlocker quiet(this);
    m_text->clear();
}

void CSearchBar::ShowSearching(bool searching)
{
    m_searching = searching;
    m_button->setText(searching ? u"取消"_s : u"查找"_s);
}
