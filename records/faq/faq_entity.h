// One frequent problem, as it passes between the library and the question editor.
#pragma once

#include "records/severity.h"

struct FAQEntity
{
    CString title;
    CString description;
    CString code;
    CString score;
    CString severity = severity::kGeneral;

    /// The same problem, whatever its code and score.
    bool Matches(const FAQEntity& other) const
    {
        return title == other.title && description == other.description && severity == other.severity;
    }

    bool operator==(const FAQEntity&) const = default;
};
