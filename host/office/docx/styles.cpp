/*
 * Reduces the styles part to a table of name, parent, heading level and font size by style id, and
 * answers from it what applies to a paragraph or run. What is set directly wins, then the nearest
 * style in the chain of parents, then a default. An empty optional means "not set here" and sends
 * the search on.
 */
#include "host/office/docx/styles.h"

namespace DOCXLIB {
namespace {

pugi::xml_attribute ValueOf(pugi::xml_node properties, const char* name)
{
    return properties.child(name).attribute("w:val");
}

std::optional<float> FontSizeOf(pugi::xml_node runProperties)
{
    // The file counts half points: 21 stands for 10.5 points.
    const pugi::xml_attribute halfPoints = ValueOf(runProperties, "w:sz");
    return halfPoints ? std::optional(halfPoints.as_float() / 2) : std::nullopt;
}

// Levels 0 to 8 become 1 to 9. Anything else gives 0, which unlike an empty result is an answer:
// it stops the search, so a paragraph can undo the heading level of its style.
std::optional<int> HeadingLevelOf(pugi::xml_node paragraphProperties)
{
    constexpr int kBodyText = 9;
    const pugi::xml_attribute outline = ValueOf(paragraphProperties, "w:outlineLvl");
    if (!outline)
        return std::nullopt;
    return outline.as_int() >= 0 && outline.as_int() < kBodyText ? outline.as_int() + 1 : 0;
}

// The built-in names say what a style is, whatever its outline level: a title often has one and is no heading.
std::optional<int> HeadingLevelOfName(const CString& name)
{
    if (name == u"title")
        return 0;
    // "heading 2" gives 2. For "heading 1 char" the rest is no number, so the name decides nothing
    // and the outline level is used.
    const int level = name.startsWith(u"heading ") ? name.section(u' ', 1).toInt() : 0;
    return level > 0 ? std::optional(level) : std::nullopt;
}

} // namespace

Styles::Styles(pugi::xml_node styles)
    : m_defaultFontSize(FontSizeOf(styles.first_element_by_path("w:docDefaults/w:rPrDefault/w:rPr")))
{
    for (const pugi::xml_node style : styles.children("w:style")) {
        const std::string id = style.attribute("w:styleId").value();
        const CString name = CString::fromUtf8(ValueOf(style, "w:name").value()).toLower();
        const std::optional<int> levelOfName = HeadingLevelOfName(name);
        m_styles[id] = {name, ValueOf(style, "w:basedOn").value(),
                        levelOfName ? levelOfName : HeadingLevelOf(style.child("w:pPr")),
                        FontSizeOf(style.child("w:rPr"))};
        // Each type of style can have a default of its own; only that for paragraphs matters here.
        if (style.attribute("w:type").value() == std::string_view("paragraph") &&
            style.attribute("w:default").as_bool())
            m_defaultParagraphStyle = id;
    }
}

std::string Styles::FindId(const CString& name) const
{
    // Names are stored in lower case, so the search ignores case. A style without a name is stored
    // with an empty one, which an empty request must not find.
    const CString wanted = name.toLower();
    const auto style = std::ranges::find_if(m_styles, [&](const auto& entry) { return entry.second.name == wanted; });
    return name.isEmpty() || style == m_styles.end() ? std::string() : style->first;
}

int Styles::GetHeadingLevel(pugi::xml_node paragraph) const
{
    if (const std::optional<int> own = HeadingLevelOf(paragraph.child("w:pPr")))
        return *own;
    return Inherited(StyleOf(paragraph), &Style::headingLevel).value_or(0);
}

float Styles::GetFontSize(pugi::xml_node paragraph, pugi::xml_node runProperties) const
{
    // In order of precedence: the run itself, its character style, the paragraph's style, the
    // document's defaults.
    for (const std::optional<float> size :
         {FontSizeOf(runProperties), Inherited(ValueOf(runProperties, "w:rStyle").value(), &Style::fontSize),
          Inherited(StyleOf(paragraph), &Style::fontSize), m_defaultFontSize})
        if (size)
            return *size;
    constexpr float kSizeWhenNoneIsGiven = 10;
    return kSizeWhenNoneIsGiven;
}

std::string Styles::StyleOf(pugi::xml_node paragraph) const
{
    // A paragraph that names no style has the default one.
    return ValueOf(paragraph.child("w:pPr"), "w:pStyle").as_string(m_defaultParagraphStyle.c_str());
}

// Climbs from the style to its parents and gives the first value set. An unknown or empty id ends
// the climb. A chain without repeats can't be longer than the table, so the bound cuts off nothing
// but circles.
template <class T>
std::optional<T> Styles::Inherited(std::string id, std::optional<T> Style::*property) const
{
    // Bounded, as styles may be based on one another in a circle.
    for (size_t step = 0; step < m_styles.size() && m_styles.contains(id); ++step) {
        const Style& style = m_styles.at(id);
        if (style.*property)
            return style.*property;
        id = style.basedOn;
    }
    return std::nullopt;
}

} // namespace DOCXLIB
