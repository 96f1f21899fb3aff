/*
 * Unpacks a .docx into a map from part names to bytes and finds its way by relationships: from the
 * root to the main text, and from there to styles and pictures. The text, its relationships and
 * the content types are kept as trees, and changes go to these, so their bytes in the map are out
 * of date until ToBytes prints the trees into a copy of it. Other parts, the styles included, are
 * written back as they were read. Adding a picture takes a part, a relationship and a content
 * type, which have to agree.
 */
#include "host/office/docx/package.h"

#include "host/toolkit/paths.h"

#include <QDir>

namespace DOCXLIB {
namespace {

const CString kContentTypesPart = u"[Content_Types].xml"_s;
constexpr char kRelationshipsNamespace[] = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr char kImageRelationship[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

// Fails on empty bytes too, so a part that ReadPart doesn't find is treated like a broken one.
bool Parse(pugi::xml_document& document, const QByteArray& bytes)
{
    // A run that holds nothing but a blank is still text.
    return document.load_buffer(bytes.constData(), size_t(bytes.size()),
                                pugi::parse_default | pugi::parse_ws_pcdata_single);
}

// Raw output adds no indentation to the text. The declaration is written by hand, because parsing
// with the default options drops the one that was read.
QByteArray Print(const pugi::xml_document& document)
{
    struct Writer : pugi::xml_writer
    {
        void write(const void* data, size_t size) override
        {
            bytes.append(static_cast<const char*>(data), qsizetype(size));
        }
        QByteArray bytes = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
    } writer;
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return writer.bytes;
}

// Only the end of the type is compared, as the strict and the transitional form of the format use
// different beginnings. Gives a null node if nothing matches.
pugi::xml_node FindRelationship(const pugi::xml_document& relationships, std::string_view typeEnding)
{
    return relationships.document_element().find_child([&](pugi::xml_node relationship) {
        return std::string_view(relationship.attribute("Type").value()).ends_with(typeEnding);
    });
}

// Targets are relative to the folder of the part they belong to, or absolute with a slash. In
// "word/", both "media/a.png" and "/word/media/a.png" give "word/media/a.png", the form used as
// key in the map.
CString ResolveTarget(const CString& folder, pugi::xml_node relationship)
{
    const CString target = CString::fromUtf8(relationship.attribute("Target").value());
    return target.startsWith(u'/') ? target.mid(1) : QDir::cleanPath(folder + target);
}

QByteArray MediaTypeOf(const QByteArray& extension)
{
    static const QHash<QByteArray, QByteArray> kSubtypes = {
        {"jpg", "jpeg"}, {"tif", "tiff"}, {"emf", "x-emf"}, {"wmf", "x-wmf"}, {"svg", "svg+xml"}};
    return "image/" + kSubtypes.value(extension, extension);
}

} // namespace

toolkit::Result<Package> Package::Open(const CString& path)
{
    const toolkit::Result<QByteArray> bytes = toolkit::ReadFile(path);
    if (!bytes)
        return bytes.Error();
    const toolkit::Failure damaged{u"“%1”已损坏或不是Word文档！"_s.arg(path)};
    auto entries = toolkit::ReadArchive(*bytes);
    if (!entries)
        return damaged;

    Package package;
    for (toolkit::ArchiveEntry& entry : *entries)
        if (!entry.isFolder)
            package.m_parts[entry.name] = std::move(entry.data);

    // The result of this parse needs no check: without a relationship to the text the part name is
    // empty, and the next check reports the damage.
    pugi::xml_document rootRelationships;
    Parse(rootRelationships, package.ReadPart(u"_rels/.rels"_s));
    package.m_textPart = ResolveTarget({}, FindRelationship(rootRelationships, "/officeDocument"));
    if (!Parse(package.m_contentTypes, package.ReadPart(kContentTypesPart)) ||
        !Parse(package.m_text, package.ReadPart(package.m_textPart)) || !package.GetBody())
        return damaged;

    // A text without relationships is valid. It gets an empty root element, to which AddPicture
    // can append.
    if (!package.m_parts.contains(package.TextRelationshipsPart()))
        package.m_relationships.append_child("Relationships").append_attribute("xmlns") = kRelationshipsNamespace;
    else if (!Parse(package.m_relationships, package.ReadPart(package.TextRelationshipsPart())))
        return damaged;

    // Styles are optional, but a styles part that is named and can't be parsed counts as damage.
    if (const pugi::xml_node relationship = FindRelationship(package.m_relationships, "/styles")) {
        pugi::xml_document styles;
        if (!Parse(styles, package.ReadPart(package.TargetOf(relationship))))
            return damaged;
        package.m_styles = Styles(styles.document_element());
    }
    return package;
}

std::optional<Picture> Package::FindPicture(const char* relationshipId) const
{
    const pugi::xml_node relationship =
        m_relationships.document_element().find_child_by_attribute("Id", relationshipId);
    // The target of a linked picture is an outside address, which is no key in the map. An unknown
    // id finds no part either.
    const auto part = m_parts.find(TargetOf(relationship));
    if (part == m_parts.end())
        return std::nullopt;
    return Picture{part->second, toolkit::GetFileExtendName(part->first).toLower()};
}

QByteArray Package::AddPicture(const Picture& picture)
{
    // The new GUID keeps the name apart from the template's pictures. The prefix also makes it
    // usable as an id, which must not start with a digit.
    const CString name = u"image"_s + toolkit::NewGuid().remove(u'-');
    const QByteArray id = name.toUtf8();
    pugi::xml_node relationship = m_relationships.document_element().append_child("Relationship");
    relationship.append_attribute("Id") = id.constData();
    relationship.append_attribute("Type") = kImageRelationship;
    relationship.append_attribute("Target") = qUtf8Printable(u"media/"_s + name + picture.extension);
    // TargetOf reads the Target attribute, so that has to be set by now.
    m_parts[TargetOf(relationship)] = picture.data;

    // An entry for this one part works whatever the template declares for the extension. Part
    // names are absolute here, hence the slash.
    pugi::xml_node type = m_contentTypes.document_element().append_child("Override");
    type.append_attribute("PartName") = qUtf8Printable(u'/' + TargetOf(relationship));
    // Without the dot, ".jpg" becomes "jpg" and then "image/jpeg".
    type.append_attribute("ContentType") = MediaTypeOf(picture.extension.mid(1).toUtf8()).constData();
    return id;
}

toolkit::Result<QByteArray> Package::ToBytes() const
{
    // Working on a copy keeps the method const; the byte arrays share their data, so pictures
    // aren't duplicated.
    std::map<CString, QByteArray> parts = m_parts;
    parts[kContentTypesPart] = Print(m_contentTypes);
    parts[m_textPart] = Print(m_text);
    parts[TextRelationshipsPart()] = Print(m_relationships);

    std::vector<toolkit::ArchiveEntry> entries;
    for (const auto& [name, data] : parts)
        entries.push_back({name, data});
    constexpr int kFastCompression = 1;
    return toolkit::WriteArchive(toolkit::ArchiveFormat::Zip, entries, kFastCompression);
}

QByteArray Package::ReadPart(const CString& name) const
{
    const auto part = m_parts.find(name);
    return part == m_parts.end() ? QByteArray() : part->second;
}

CString Package::TextRelationshipsPart() const
{
    // By the packaging standard, the relationships of word/document.xml are in
    // word/_rels/document.xml.rels.
    return toolkit::GetFileDirectory(m_textPart) + u"_rels/"_s + toolkit::GetFileLogicName(m_textPart) + u".rels"_s;
}

CString Package::TargetOf(pugi::xml_node relationship) const
{
    return ResolveTarget(toolkit::GetFileDirectory(m_textPart), relationship);
}

} // namespace DOCXLIB
