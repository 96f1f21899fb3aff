// An XML file as a tree of CXmlElement. It reads UTF-8, UTF-16 and GB18030, and writes UTF-8.
#pragma once

#include "host/toolkit/files.h"
#include "host/toolkit/xml_element.h"

namespace toolkit {

class CXmlDocument
{
public:
    explicit CXmlDocument(CString rootName = u"Document"_s);

    /// There always is a root.
    CXmlElement* GetRoot() const { return m_root.get(); }

    /// A missing, truncated or malformed file fails and leaves the document as it was.
    Status LoadFile(const CString& path);
    Status Load(QByteArrayView bytes);

    Status SaveFile(const CString& path, OldFile oldFile = OldFile::Trash) const;
    QByteArray ToBytes() const;

private:
    std::unique_ptr<CXmlElement> m_root;
};

/// The text without the characters that XML forbids.
CString WithoutForbiddenXmlCharacters(const CString& text);

} // namespace toolkit
