// A document as the question records see it: a flat sequence of headings, body paragraphs and pictures.
#pragma once

#include "host/office/docx/package.h"

struct DocItem
{
    enum class Kind { Heading, Body, Picture };

    Kind kind;
    CString text;
    DOCXLIB::Picture picture;
};

/// In document order.
using DocItemMap = std::vector<DocItem>;

namespace CPythonMod {

toolkit::Result<DocItemMap> GetPicNum(const CString& documentPath);

/// Writes the pictures among the items into the folder as image1, image2…, and gives their paths in that order.
toolkit::Result<QStringList> ReadWordPic(const DocItemMap& items, const CString& pictureFolder);

} // namespace CPythonMod
