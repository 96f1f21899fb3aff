/*
 * Converts between XML bytes and a tree of CXmlElement, with pugixml as the parser and writer in
 * between. Loading brings the bytes to an encoding that pugixml can read, parses them and copies
 * the elements into a new tree, which replaces the old one only on success. Saving copies the tree
 * into a pugixml document and writes that as indented UTF-8.
 */
#include "host/toolkit/xml_document.h"

#include <pugixml.hpp>

#include <sstream>

namespace toolkit {
namespace {

// Trees are walked recursively everywhere, so their depth is bounded where they enter.
constexpr int kMaxDepth = 256;

// Fills an element that the caller has already made, then does the same for each child element.
// The root has depth 0, so an element at depth 256 is still read and one at 257 makes the whole
// load fail.
bool ReadElement(pugi::xml_node source, CXmlElement& element, int depth)
{
    if (depth > kMaxDepth)
        return false;
    element.SetName(CString::fromUtf8(source.name()));
    // pugixml gives the first piece of text here: for "<a>x<b/>y</a>" the text is "x".
    element.SetText(CString::fromUtf8(source.text().get()));
    for (const pugi::xml_attribute attribute : source.attributes())
        element.SetAttribute(CString::fromUtf8(attribute.name()), CString::fromUtf8(attribute.value()));
    // Comments and text nodes count as read and are passed over. The first child that fails ends
    // the walk.
    return std::all_of(source.begin(), source.end(), [&](pugi::xml_node child) {
        return child.type() != pugi::node_element || ReadElement(child, *element.AddChild({}), depth + 1);
    });
}

void WriteElement(const CXmlElement& element, pugi::xml_node parent)
{
    pugi::xml_node target = parent.append_child(element.GetName().toUtf8());
    for (const auto& [name, value] : element.GetAttributes())
        target.append_attribute(name.toUtf8()).set_value(WithoutForbiddenXmlCharacters(value).toUtf8().constData());
    // The text is added before the children, so it is written ahead of them. An empty text adds no
    // node.
    if (!element.GetText().isEmpty())
        target.text().set(WithoutForbiddenXmlCharacters(element.GetText()).toUtf8().constData());
    for (const CXmlElement* child : element.GetChildren())
        WriteElement(*child, target);
}

pugi::xml_parse_result Parse(QByteArrayView bytes, pugi::xml_document& document)
{
    // Line breaks in attributes are content here, not white space.
    constexpr unsigned kOptions = pugi::parse_default & ~pugi::parse_wconv_attribute;
    // pugixml recognises UTF-16 by these marks itself. DecodeText knows only UTF-8 and GB18030, so
    // such bytes must not reach it.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return document.load_buffer(bytes.data(), size_t(bytes.size()), kOptions);
    // Everything else is UTF-8 by now, whatever encoding the file declares, so the parser is told
    // so.
    const QByteArray utf8 = DecodeText(bytes).toUtf8();
    return document.load_buffer(utf8.data(), size_t(utf8.size()), kOptions, pugi::encoding_utf8);
}

} // namespace

CXmlDocument::CXmlDocument(CString rootName) : m_root(std::make_unique<CXmlElement>(std::move(rootName))) {}

Status CXmlDocument::LoadFile(const CString& path)
{
    const Result<QByteArray> bytes = ReadFile(path);
    if (!bytes)
        return bytes.Error();
    if (!Load(*bytes))
        return Failure{u"“%1”已损坏，不是有效的XML文件！"_s.arg(path)};
    return {};
}

Status CXmlDocument::Load(QByteArrayView bytes)
{
    pugi::xml_document document;
    auto root = std::make_unique<CXmlElement>(CString());
    // Reading goes into a separate tree, so a failure halfway leaves m_root untouched. Input
    // without a root element fails in the parser.
    if (!Parse(bytes, document) || !ReadElement(document.document_element(), *root, 0))
        return Failure{u"XML内容已损坏！"_s};
    // This deletes the old tree: pointers that GetRoot or its elements gave before a successful
    // load must not be used afterwards.
    m_root = std::move(root);
    return {};
}

Status CXmlDocument::SaveFile(const CString& path, OldFile oldFile) const
{
    return ReplaceFile(path, ToBytes(), oldFile);
}

QByteArray CXmlDocument::ToBytes() const
{
    pugi::xml_document document;
    WriteElement(*m_root, document);
    std::ostringstream stream;
    stream << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n';
    // The declaration is already in the stream, so pugixml must not add its own.
    document.save(stream, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return QByteArray::fromStdString(stream.str());
}

CString WithoutForbiddenXmlCharacters(const CString& text)
{
    return CString(text).removeIf([](QChar character) {
        // Works on UTF-16 units. Surrogates pass, so characters beyond the basic plane are kept;
        // control characters other than tab and line breaks go, as do U+FFFE and U+FFFF.
        const char16_t code = character.unicode();
        return (code < u' ' && code != u'\t' && code != u'\n' && code != u'\r') || code >= 0xFFFE;
    });
}

} // namespace toolkit
