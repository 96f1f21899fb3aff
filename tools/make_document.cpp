// Makes a shipped .docx file: make-document BLANK_FOLDER SOURCE OUTPUT
//
// The folder holds the parts of an empty document, and so the styles. Each line of the source that is not blank is
//   % text            the title
//   # text            a heading; ## and ### give the levels 2 and 3
//   | a | b |         a table row. The first row has the titles, each with an optional relative width: | 序号:1 |
//   名称:4 | text              a paragraph
#include "host/office/docx/document.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <iostream>

namespace {

QStringList SplitCells(const CString& line)
{
    QStringList cells = line.section(u'|', 1, -2).split(u'|');
    for (CString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

std::vector<DOCXLIB::Column> ReadColumns(const CString& line)
{
    std::vector<DOCXLIB::Column> columns;
    for (const CString& cell : SplitCells(line))
        columns.push_back({cell.section(u':', 0, 0), cell.section(u':', 1).toDouble()});
    return columns;
}

void AppendSource(DOCXLIB::CDocument& document, const CString& source)
{
    const QRegularExpression headingPattern(u"^(#+) (.*)"_s);
    std::optional<DOCXLIB::CTable> table;
    for (const CString& line : source.split(u'\n')) {
        if (line.startsWith(u'|')) {
            if (table)
                table->AddRow(SplitCells(line));
            else
                table = document.AddTable(ReadColumns(line));
            continue;
        }
        table.reset();
        if (const QRegularExpressionMatch heading = headingPattern.match(line); heading.hasMatch())
            document.AddHeading(heading.captured(2), int(heading.capturedLength(1)));
        else if (line.startsWith(u"% "))
            document.AddParagraph(line.mid(2), u"Title"_s);
        else if (!line.isEmpty())
            document.AddParagraph(line);
    }
}

toolkit::Status MakeDocument(const CString& blankFolder, const CString& sourcePath, const CString& output)
{
    const toolkit::Result<QByteArray> source = toolkit::ReadFile(sourcePath);
    if (!source)
        return source.Error();

    const QTemporaryDir scratch;
    const CString blank = scratch.filePath(u"blank.docx"_s);
    if (toolkit::Status zipped = toolkit::ZipDirectory(blank, blankFolder); !zipped)
        return zipped;
    toolkit::Result<DOCXLIB::CDocument> document = DOCXLIB::CDocument::Open(blank);
    if (!document)
        return document.Error();

    AppendSource(*document, toolkit::DecodeText(*source));
    return document->Save(output, toolkit::OldFile::Discard);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: make-document BLANK_FOLDER SOURCE OUTPUT\n";
        return 2;
    }
    const toolkit::Status made =
        MakeDocument(CString::fromUtf8(argv[1]), CString::fromUtf8(argv[2]), CString::fromUtf8(argv[3]));
    if (!made)
        std::cerr << made.Reason().toStdString() << '\n';
    return made ? 0 : 1;
}
