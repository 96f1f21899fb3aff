// Reads a .docx file as the sequence of its paragraphs, those in table cells included.
#pragma once

#include "host/office/docx/package.h"

namespace DOCXLIB {

struct Paragraph
{
    CString text;                  ///< with "\n" for a line break and "\t" for a tab
    int headingLevel = 0;          ///< 0 when it is no heading
    std::optional<float> fontSize; ///< in points; nothing when its runs differ
    std::vector<Picture> pictures;
};

toolkit::Result<std::vector<Paragraph>> ReadParagraphs(const CString& path);

/// For the writer, which replaces paragraphs of its template.
std::vector<pugi::xml_node> FindParagraphs(pugi::xml_node body);
Paragraph ReadParagraph(const Package& package, pugi::xml_node paragraph);

} // namespace DOCXLIB
