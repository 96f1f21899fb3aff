/*
 * Builds a document by adding nodes to the parsed body of a template, and turns it into a file
 * only in Save. Headings, paragraphs, tables and pictures go in through AppendBlock, so they
 * follow the template's own content in the order of the calls. Style names are resolved to ids by
 * the package's styles. A picture changes the package as well as the body: its bytes become a part
 * there, and the drawing refers to that part by the id it gets back. Lengths are computed in twips
 * and turned into EMUs only for drawings.
 */
#include "host/office/docx/document.h"

#include "host/office/docx/reader.h"
#include "host/toolkit/paths.h"
#include "host/toolkit/xml_document.h"

#include <QBuffer>
#include <QImageReader>

namespace DOCXLIB {
namespace {

// An inch has 1440 twips, 96 pixels and 914400 EMUs: 1440 / 96 = 15 and 914400 / 1440 = 635.
constexpr double kTwipsPerPixel = 15;
constexpr double kEmusPerTwip = 635;

// Its arguments: width, height, id of the drawing, id of the picture's relationship.
const CString kDrawing = uR"(<w:r><w:drawing>
<wp:inline xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"
    xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"
    xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"
    xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
  <wp:extent cx="%1" cy="%2"/><wp:docPr id="%3" name="图片%3"/>
  <a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic>
    <pic:nvPicPr><pic:cNvPr id="%3" name="图片%3"/><pic:cNvPicPr/></pic:nvPicPr>
    <pic:blipFill><a:blip r:embed="%4"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>
    <pic:spPr>
      <a:xfrm><a:off x="0" y="0"/><a:ext cx="%1" cy="%2"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom>
    </pic:spPr>
  </pic:pic></a:graphicData></a:graphic>
</wp:inline></w:drawing></w:r>)"_s;

template <class T>
void AppendProperty(pugi::xml_node properties, const char* name, T value)
{
    properties.append_child(name).append_attribute("w:val") = value;
}

// Has to run before any text is added to the run, as w:rPr must be the first child of a w:r. An
// empty font adds no element at all, which leaves the look to the style.
void AppendFont(pugi::xml_node parent, const Font& font)
{
    if (font.name.isEmpty() && font.points <= 0)
        return;
    pugi::xml_node properties = parent.append_child("w:rPr");
    if (!font.name.isEmpty()) {
        pugi::xml_node fonts = properties.append_child("w:rFonts");
        // Word picks the font by the script of each character. With only one of these set, either
        // Latin or Chinese text would stay in the style's font.
        for (const char* script : {"w:ascii", "w:eastAsia", "w:hAnsi"})
            fonts.append_attribute(script) = qUtf8Printable(font.name);
    }
    // w:sz counts half points: 10.5 points are written as 21.
    if (font.points > 0)
        AppendProperty(properties, "w:sz", qRound(2 * font.points));
}

void AppendPiece(pugi::xml_node run, QStringView piece)
{
    if (piece.isEmpty())
        return;
    pugi::xml_node element = run.append_child("w:t");
    // Without this, Word drops blanks at the start and end of the element.
    if (piece.contains(u' '))
        element.append_attribute("xml:space") = "preserve";
    element.text() = piece.toUtf8().constData();
}

// Splits the text at tabs and line breaks, which a w:t can't carry as such: "a\tb" becomes w:t,
// w:tab, w:t. A "\r\n" is first reduced to one character, or it would give two breaks. The views
// point into cleanText, which therefore has to live as long as the loop.
void AppendText(pugi::xml_node run, const CString& rawText)
{
    const CString cleanText = toolkit::WithoutForbiddenXmlCharacters(rawText).replace("\r\n"_L1, "\n"_L1);
    const QStringView text = cleanText;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\t' && text[i] != u'\n' && text[i] != u'\r')
            continue;
        AppendPiece(run, text.sliced(start, i - start));
        run.append_child(text[i] == u'\t' ? "w:tab" : "w:br");
        start = i + 1;
    }
    // The rest after the last separator, or the whole text if there was none. It may be empty, and
    // AppendPiece then adds nothing.
    AppendPiece(run, text.sliced(start));
}

// The paragraph's mark takes the font too: it is all that an empty paragraph has.
void AppendRun(pugi::xml_node paragraph, const CString& text, const Font& font)
{
    AppendFont(paragraph.child("w:pPr"), font);
    const pugi::xml_node run = paragraph.append_child("w:r");
    AppendFont(run, font);
    AppendText(run, text);
}

// The room inside the margins, in twips; that of A4 where the template is silent.
QSizeF TextArea(pugi::xml_node body)
{
    // With neither size nor margins given, the width is 11906 - 2 * 1440 = 9026 twips and the
    // height 16838 - 2 * 1440 = 13958.
    const pugi::xml_node page = body.child("w:sectPr").child("w:pgSz");
    const auto margin = [&](const char* side) {
        return body.child("w:sectPr").child("w:pgMar").attribute(side).as_double(1440);
    };
    return {page.attribute("w:w").as_double(11906) - margin("w:left") - margin("w:right"),
            page.attribute("w:h").as_double(16838) - margin("w:top") - margin("w:bottom")};
}

// Each column starts from an equal share, scaled by its width over the mean of the given widths.
// For widths 1, 3 and 0 and a total of 9000, the mean is 2 and the share 3000, which gives 1500,
// 4500 and 3000. Rounding can make the sum differ from the total by a few twips.
std::vector<int> ShareWidth(const std::vector<Column>& columns, double totalWidth)
{
    double sum = 0;
    int count = 0;
    for (const Column& column : columns) {
        if (column.width > 0) {
            sum += column.width;
            ++count;
        }
    }
    // Without any given width the mean is not used below, and all columns come out equal.
    const double mean = count > 0 ? sum / count : 1;
    std::vector<int> widths;
    for (const Column& column : columns)
        widths.push_back(qRound(totalWidth / double(columns.size()) * (column.width > 0 ? column.width / mean : 1)));
    return widths;
}

void AppendWidth(pugi::xml_node properties, const char* name, int twips)
{
    pugi::xml_node width = properties.append_child(name);
    width.append_attribute("w:w") = twips;
    width.append_attribute("w:type") = "dxa";
}

struct SizedPicture
{
    Picture picture;
    QSize pixels;
};

// Bitmaps are stored as PNG. A format that only word processors can draw is kept as it is, at a middling size.
SizedPicture PreparePicture(QByteArray data, const CString& extension)
{
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // Detected from the bytes, so a JPEG file with the wrong extension still gets the right one in
    // the package. PNG and JPEG data is stored unchanged, and only its size is read.
    const QByteArray format = reader.format();
    if (format == "png" || format == "jpeg")
        if (const QSize pixels = reader.size(); !pixels.isEmpty())
            return {{data, u'.' + CString::fromLatin1(format)}, pixels};

    const QImage image = reader.read();
    QBuffer png;
    if (image.isNull() || !image.save(&png, "png"))
        return {{data, extension}, {400, 300}};
    return {{png.data(), u".png"_s}, image.size()};
}

} // namespace

void CTable::AddRow(const QStringList& cells)
{
    pugi::xml_node row = m_table.append_child("w:tr");
    // A missing text gives an empty cell, and texts beyond the last column are ignored. Even an
    // empty cell gets its w:p, because Word requires a paragraph in every cell.
    for (qsizetype column = 0; column < m_columnCount; ++column)
        AppendText(row.append_child("w:tc").append_child("w:p").append_child("w:r"), cells.value(column));
}

toolkit::Result<CDocument> CDocument::Open(const CString& templatePath)
{
    toolkit::Result<Package> package = Package::Open(templatePath);
    if (!package)
        return package.Error();
    return CDocument(std::move(*package));
}

// New drawings count on from the highest id in the template's body, since ids should be unique:
// after 3 and 7 comes 8.
CDocument::CDocument(Package package) : m_package(std::move(package))
{
    for (const pugi::xpath_node& id : m_package.GetBody().select_nodes(".//wp:docPr/@id"))
        m_lastDrawingId = std::max(m_lastDrawingId, id.attribute().as_int());
}

void CDocument::ReplaceParagraph(const CString& oldText, const CString& newText)
{
    // The paragraphs are collected before the first change, so the edits below don't disturb the
    // walk.
    for (pugi::xml_node paragraph : FindParagraphs(m_package.GetBody())) {
        if (ReadParagraph(m_package, paragraph).text != oldText)
            continue;
        // The look is that of the first run directly in the paragraph. The handle stays valid
        // because only pieces of text are removed below, not the runs that held them; drawings in
        // those runs stay too.
        const pugi::xml_node look = paragraph.child("w:r").child("w:rPr");
        for (const pugi::xpath_node& piece : paragraph.select_nodes(".//w:r/w:t | .//w:r/w:tab | .//w:r/w:br"))
            piece.parent().remove_child(piece.node());
        pugi::xml_node run = paragraph.append_child("w:r");
        // Comes before the text, as w:rPr must be first in its run. Where the old run had no
        // properties, this adds nothing.
        run.append_copy(look);
        AppendText(run, newText);
    }
}

void CDocument::AddHeading(const CString& text, int level, const Font& font)
{
    // Outline levels in the file count from 0, so a heading of level 1 is written as 0. The reader
    // adds the 1 again.
    pugi::xml_node paragraph = AppendParagraph(u"heading %1"_s.arg(level));
    // Also a heading where the template lacks the style.
    AppendProperty(paragraph.child("w:pPr"), "w:outlineLvl", level - 1);
    // Comes after the outline level, because AppendRun puts a w:rPr at the end of w:pPr and the
    // schema wants it behind the other properties there.
    AppendRun(paragraph, text, font);
}

void CDocument::AddParagraph(const CString& text, const CString& style, const Font& font)
{
    AppendRun(AppendParagraph(style), text, font);
}

CTable CDocument::AddTable(const std::vector<Column>& columns, const CString& style)
{
    const double totalWidth = TextArea(m_package.GetBody()).width();
    const std::vector<int> widths = ShareWidth(columns, totalWidth);

    // The schema fixes the order of the children: properties, then grid, then rows. The same holds
    // for the properties inside w:tblPr.
    pugi::xml_node table = AppendBlock("w:tbl");
    pugi::xml_node properties = table.append_child("w:tblPr");
    if (const std::string id = m_package.GetStyles().FindId(style); !id.empty())
        AppendProperty(properties, "w:tblStyle", id.c_str());
    AppendWidth(properties, "w:tblW", qRound(totalWidth));
    // Keeps Word from fitting the columns to their contents, so the computed widths hold.
    properties.append_child("w:tblLayout").append_attribute("w:type") = "fixed";
    constexpr char kFormatFirstRow[] = "0020";
    AppendProperty(properties, "w:tblLook", kFormatFirstRow);

    pugi::xml_node grid = table.append_child("w:tblGrid");
    pugi::xml_node titles = table.append_child("w:tr");
    titles.append_child("w:trPr").append_child("w:tblHeader");
    for (size_t i = 0; i < columns.size(); ++i) {
        grid.append_child("w:gridCol").append_attribute("w:w") = widths[i];
        pugi::xml_node cell = titles.append_child("w:tc");
        AppendWidth(cell.append_child("w:tcPr"), "w:tcW", widths[i]);
        pugi::xml_node paragraph = cell.append_child("w:p");
        // Keeps the titles on the same page as the row below them.
        paragraph.append_child("w:pPr").append_child("w:keepNext");
        AppendText(paragraph.append_child("w:r"), columns[i].title);
    }
    // The handle points at this table, so rows added after later blocks still land here.
    return {table, std::ssize(columns)};
}

toolkit::Status CDocument::AddPicture(const CString& path, bool wide)
{
    // A file that can't be read ends the call before the package or the body is changed.
    const toolkit::Result<QByteArray> data = toolkit::ReadFile(path);
    if (!data)
        return data.Error();
    const auto [picture, pixels] = PreparePicture(*data, toolkit::GetFileExtendName(path).toLower());

    const QSizeF area = TextArea(m_package.GetBody());
    QSizeF size = QSizeF(pixels) * kTwipsPerPixel;
    if (wide)
        size *= area.width() / size.width();
    // Shrinks the picture to fit both width and height, and never enlarges it. A wide picture of
    // 100 x 200 pixels is first stretched to 9026 x 18052 twips; in an area of 9026 x 13958 it
    // ends up as 6979 x 13958.
    size.scale(size.boundedTo(area), Qt::KeepAspectRatio);
    const QSize emus = (size * kEmusPerTwip).toSize();
    // Each arg() fills the lowest marker left, in all its places, so the order of the calls must
    // match the numbers in kDrawing.
    const QByteArray drawing = kDrawing.arg(emus.width())
                                   .arg(emus.height())
                                   .arg(++m_lastDrawingId)
                                   .arg(CString::fromUtf8(m_package.AddPicture(picture)))
                                   .toUtf8();
    AppendParagraph(u"Figure"_s).append_buffer(drawing.constData(), size_t(drawing.size()));
    return {};
}

// The whole archive is built in memory first; if that fails, the target is not touched. The
// document isn't changed, so it can be extended and saved again.
toolkit::Status CDocument::Save(const CString& path, toolkit::OldFile oldFile) const
{
    const toolkit::Result<QByteArray> bytes = m_package.ToBytes();
    return bytes ? toolkit::ReplaceFile(path, *bytes, oldFile) : bytes.Error();
}

pugi::xml_node CDocument::AppendBlock(const char* name)
{
    // The page settings stay last.
    pugi::xml_node body = m_package.GetBody();
    // An empty body gives a null node here, whose name is an empty string, and the block is simply
    // appended.
    const pugi::xml_node last = body.last_child();
    return last.name() == std::string_view("w:sectPr") ? body.insert_child_before(name, last) : body.append_child(name);
}

// The w:pPr is created even without a style, as AddHeading and AppendRun look it up to add to it.
pugi::xml_node CDocument::AppendParagraph(const CString& style)
{
    pugi::xml_node paragraph = AppendBlock("w:p");
    const pugi::xml_node properties = paragraph.append_child("w:pPr");
    if (const std::string id = m_package.GetStyles().FindId(style); !id.empty())
        AppendProperty(properties, "w:pStyle", id.c_str());
    return paragraph;
}

} // namespace DOCXLIB
