// The styles of a document. Their ids differ from one word processor and language to the next; their names do not.
#pragma once

#include "host/toolkit/text.h"

#include <pugixml.hpp>

#include <map>
#include <string>

namespace DOCXLIB {

class Styles
{
public:
    Styles() = default;
    explicit Styles(pugi::xml_node styles);

    /// Ignores case; empty when no style has the name.
    std::string FindId(const CString& name) const;

    /// From 1, and 0 for a paragraph that is no heading.
    int GetHeadingLevel(pugi::xml_node paragraph) const;

    /// In points: that of the run's properties, else of its style, of the paragraph's style, or the default.
    float GetFontSize(pugi::xml_node paragraph, pugi::xml_node runProperties) const;

private:
    struct Style
    {
        CString name;
        std::string basedOn;
        std::optional<int> headingLevel;
        std::optional<float> fontSize;
    };

    std::string StyleOf(pugi::xml_node paragraph) const;
    template <class T>
    std::optional<T> Inherited(std::string id, std::optional<T> Style::*property) const;

    std::map<std::string, Style> m_styles;
    std::string m_defaultParagraphStyle;
    std::optional<float> m_defaultFontSize;
};

} // namespace DOCXLIB
