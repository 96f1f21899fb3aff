/*
 * Works on path text, and asks the file system only where links matter. The functions that split a
 * path share NameStart, which accepts both separators. JoinInside tests each part of a foreign
 * name with IsPlainName before joining, while IsSameOrInside compares two paths after Resolved has
 * followed their links.
 */
#include "host/toolkit/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringTokenizer>

#include <algorithm>

namespace toolkit {
namespace {

bool IsSeparator(QChar character)
{
    return character == u'/' || character == u'\\';
}

qsizetype NameStart(QStringView path)
{
    // Without a separator both searches give -1, so the name starts at 0.
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
}

// Resolves the links of the part that exists, so that it also serves a path that is about to be made.
CString Resolved(const CString& path)
{
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (info.exists())
        return WithSeparator(info.canonicalFilePath());
    // Climbs until a parent exists, then appends the missing names: with /a/link leading to /b,
    // "/a/link/new" becomes "/b/new/".
    return Resolved(info.path()) + info.fileName() + u'/';
}

} // namespace

CString WithSeparator(const CString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

CString GetFileDirectory(const CString& path)
{
    return path.left(NameStart(path));
}

CString GetFileLogicName(const CString& path)
{
    QStringView trimmed = path;
    while (!trimmed.isEmpty() && IsSeparator(trimmed.back()))
        trimmed.chop(1);
    return trimmed.mid(NameStart(trimmed)).toString();
}

CString GetFileBaseName(const CString& path)
{
    const CString name = GetFileLogicName(path);
    // Without a dot the index is -1, for which left() returns the whole name.
    return name.left(name.lastIndexOf(u'.'));
}

CString GetFileExtendName(const CString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the name belongs to a folder: "a.b/c" has its dot at 1 and its name at 4, hence
    // no extension.
    return dot < NameStart(path) ? CString() : path.mid(dot);
}

bool HasExtension(QStringView path, QStringView extension)
{
    return path.endsWith(extension, Qt::CaseInsensitive);
}

bool IsPlainName(QStringView name)
{
    const auto isForbidden = [](QChar character) {
        return IsSeparator(character) || character == u':' || character < u' ';
    };
    return !name.isEmpty() && name != u"." && name != u".." && std::ranges::none_of(name, isForbidden);
}

CString VisibleName(const CString& outsideName)
{
    CString name = outsideName;
    for (qsizetype index = 0; index < name.size() && name[index] == u'.'; ++index)
        name[index] = u'．';
    return name;
}

std::optional<CString> JoinInside(const CString& folder, const CString& outsideName)
{
    // Most names are relative and in their normal form already, and come out as they went in.
    bool isNormal = !outsideName.isEmpty();
    for (const QStringView part : QStringTokenizer(outsideName, u'/'))
        isNormal = isNormal && IsPlainName(part);
    if (isNormal)
        return WithSeparator(folder) + outsideName;

    // Unified before splitting, so that "..\x" shows its ".." as a part of its own and is refused.
    const CString name = CString(outsideName).replace(u'\\', u'/');
    QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
    parts.removeAll(u"."_s);
    // Splitting drops empty parts, so a leading separator can only be seen in the unsplit name.
    if (name.startsWith(u'/') || parts.isEmpty() || !std::ranges::all_of(parts, IsPlainName))
        return std::nullopt;
    return WithSeparator(folder) + parts.join(u'/');
}

bool IsSameOrInside(const CString& path, const CString& folder)
{
    // Both sides end with a separator, which keeps "/a/bc/" from counting as inside "/a/b/".
    return !path.isEmpty() && !folder.isEmpty() && Resolved(path).startsWith(Resolved(folder));
}

} // namespace toolkit
