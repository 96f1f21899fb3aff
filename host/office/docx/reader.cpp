/*
 * Walks the XML of a document's body and turns each paragraph into text, heading level, font size
 * and pictures. FindAll does the searching for paragraphs, runs and images alike, while levels and
 * sizes are resolved by the package's styles. ReadParagraphs opens a file for this; the other two
 * public functions work on a package that is already open.
 */
#include "host/office/docx/reader.h"

namespace DOCXLIB {
namespace {

// Deleted text, and the second form of something that the file holds twice.
bool IsUnseen(std::string_view name)
{
    return name == "w:del" || name == "w:moveFrom" || name == "mc:Fallback";
}

// The outermost elements below `root` that have one of the names, in document order.
std::vector<pugi::xml_node> FindAll(pugi::xml_node root, std::initializer_list<std::string_view> names)
{
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node node = root.first_child(); node;) {
        // A match is not searched further, so a paragraph in a text box inside another paragraph
        // is not listed by itself. Other elements are entered, which is how paragraphs in table
        // cells and runs in hyperlinks are found.
        if (std::ranges::find(names, node.name()) != names.end()) {
            found.push_back(node);
        } else if (node.first_child() && !IsUnseen(node.name())) {
            node = node.first_child();
            continue;
        }
        // Climbs until there is a next sibling, but not above the children of `root`. After the
        // last of these the sibling is null, which ends the loop.
        while (!node.next_sibling() && node.parent() != root)
            node = node.parent();
        node = node.next_sibling();
    }
    return found;
}

CString TextOf(pugi::xml_node run)
{
    CString text;
    // Looks at direct children only, so text nested in a drawing isn't taken for the run's own.
    for (const pugi::xml_node piece : run.children()) {
        const std::string_view name = piece.name();
        if (name == "w:t")
            text += CString::fromUtf8(piece.child_value());
        else if (name == "w:tab")
            text += u'\t';
        else if (name == "w:br" || name == "w:cr")
            text += u'\n';
        else if (name == "w:noBreakHyphen")
            text += u'-';
    }
    return text;
}

std::vector<Picture> PicturesOf(const Package& package, pugi::xml_node paragraph)
{
    std::vector<Picture> pictures;
    for (const pugi::xml_node image : FindAll(paragraph, {"a:blip", "v:imagedata"})) {
        // DrawingML's a:blip names its picture in r:embed, the older v:imagedata in r:id.
        const char* id = image.attribute("r:embed").as_string(image.attribute("r:id").value());
        if (std::optional<Picture> picture = package.FindPicture(id))
            pictures.push_back(std::move(*picture));
    }
    return pictures;
}

} // namespace

toolkit::Result<std::vector<Paragraph>> ReadParagraphs(const CString& path)
{
    const toolkit::Result<Package> package = Package::Open(path);
    if (!package)
        return package.Error();
    std::vector<Paragraph> paragraphs;
    for (const pugi::xml_node paragraph : FindParagraphs(package->GetBody()))
        paragraphs.push_back(ReadParagraph(*package, paragraph));
    return paragraphs;
}

std::vector<pugi::xml_node> FindParagraphs(pugi::xml_node body)
{
    return FindAll(body, {"w:p"});
}

Paragraph ReadParagraph(const Package& package, pugi::xml_node paragraph)
{
    const Styles& styles = package.GetStyles();
    Paragraph result{.headingLevel = styles.GetHeadingLevel(paragraph), .pictures = PicturesOf(package, paragraph)};
    // Collects the different sizes: runs of 12, 12 and 10.5 points leave two entries, and the
    // paragraph then has no single size.
    std::set<float> sizes;
    for (const pugi::xml_node run : FindAll(paragraph, {"w:r"})) {
        const CString text = TextOf(run);
        result.text += text;
        // Runs with neither text nor a drawing show nothing, so their size must not count.
        if (!text.isEmpty() || run.child("w:drawing"))
            sizes.insert(styles.GetFontSize(paragraph, run.child("w:rPr")));
    }
    // With no such run, the size of the paragraph's mark decides.
    if (sizes.empty())
        sizes.insert(styles.GetFontSize(paragraph, paragraph.child("w:pPr").child("w:rPr")));
    if (sizes.size() == 1)
        result.fontSize = *sizes.begin();
    return result;
}

} // namespace DOCXLIB
