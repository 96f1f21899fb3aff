// One question, as it is read from a Word document.
#pragma once

#include "host/toolkit/text.h"

struct WordDocRecord
{
    /// The sizes of type in which a record is written.
    static constexpr float kHeadingPoints = 14;
    static constexpr float kContentPoints = 12;

    CString title;
    CString content;
    int pictureCount = 0;

    /// Sets the content from its paragraphs, without the empty lines at the end.
    void SetContent(const QStringList& paragraphs)
    {
        content = paragraphs.join(u'\n');
        while (content.endsWith(u'\n'))
            content.chop(1);
    }
};
