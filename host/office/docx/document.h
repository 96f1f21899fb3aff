// Writes a .docx file: a template, followed by headings, paragraphs, tables and pictures. Texts may hold line breaks
// and tabs; characters that XML forbids are left out. Styles are named as the template names them ("Table Grid"), and
// one that it lacks is not applied.
#pragma once

#include "host/office/docx/package.h"

namespace DOCXLIB {

/// What is left empty comes from the paragraph's style.
struct Font
{
    CString name;
    double points = 0;
};

struct Column
{
    CString title;
    /// In any unit: the columns share the page's width in proportion. One without a width gets the others' mean.
    double width = 0;
};

/// Refers into its document.
class CTable
{
public:
    /// Takes one text for each column.
    void AddRow(const QStringList& cells);

private:
    friend class CDocument;
    CTable(pugi::xml_node table, qsizetype columnCount) : m_table(table), m_columnCount(columnCount) {}

    pugi::xml_node m_table;
    qsizetype m_columnCount;
};

class CDocument
{
public:
    static toolkit::Result<CDocument> Open(const CString& templatePath);

    /// Replaces every paragraph whose whole text is `oldText`, and keeps its look.
    void ReplaceParagraph(const CString& oldText, const CString& newText);

    void AddHeading(const CString& text, int level, const Font& font = {});
    void AddParagraph(const CString& text, const CString& style = {}, const Font& font = {});
    /// Adds the row of titles, which repeats on every page.
    CTable AddTable(const std::vector<Column>& columns, const CString& style = u"Table Grid"_s);
    /// A paragraph of its own, with the picture at 96 dpi or reduced to fit the page. A wide picture takes the whole
    /// width of the text, and only less where the page is not high enough.
    toolkit::Status AddPicture(const CString& path, bool wide = false);

    /// An old file goes to the trash; on failure it is untouched.
    toolkit::Status Save(const CString& path, toolkit::OldFile oldFile = toolkit::OldFile::Trash) const;

private:
    explicit CDocument(Package package);

    pugi::xml_node AppendBlock(const char* name);
    pugi::xml_node AppendParagraph(const CString& style);

    Package m_package;
    int m_lastDrawingId = 0;
};

} // namespace DOCXLIB
