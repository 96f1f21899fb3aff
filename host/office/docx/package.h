// A .docx file in memory: its zipped parts, with the text and the styles parsed. The reader and the writer share it.
#pragma once

#include "host/office/docx/styles.h"
#include "host/toolkit/archive.h"

#include <pugixml.hpp>

namespace DOCXLIB {

struct Picture
{
    QByteArray data;
    CString extension; ///< in lower case, with its dot
};

class Package
{
public:
    static toolkit::Result<Package> Open(const CString& path);

    pugi::xml_node GetBody() const { return m_text.document_element().child("w:body"); }
    const Styles& GetStyles() const { return m_styles; }

    /// Nothing for a picture that is only linked.
    std::optional<Picture> FindPicture(const char* relationshipId) const;
    /// Gives the id by which the text refers to it.
    QByteArray AddPicture(const Picture& picture);

    toolkit::Result<QByteArray> ToBytes() const;

private:
    Package() = default;

    QByteArray ReadPart(const CString& name) const;
    CString TextRelationshipsPart() const;
    /// The part that one of the text's relationships leads to.
    CString TargetOf(pugi::xml_node relationship) const;

    std::map<CString, QByteArray> m_parts;
    CString m_textPart;
    pugi::xml_document m_text;
    pugi::xml_document m_relationships;
    pugi::xml_document m_contentTypes;
    Styles m_styles;
};

} // namespace DOCXLIB
