/*
 * Reads a library folder recursively into a tree of entries and sorts package names by a computed
 * key. MakeFolderEntry reads one level, calls itself for each sub-folder and has SortByLibName
 * order the packages. For that each name becomes a list of pieces, which are compared one after
 * the other like the letters of a word.
 */
#include "library/library_tree.h"

#include "host/toolkit/paths.h"
#include "host/toolkit/pinyin.h"

#include <QFileInfo>

namespace {

/// A character of a name, or a whole run of digits.
struct NamePiece
{
    // The defaulted comparison takes the members in this order: false sorts before true, which
    // puts Chinese last, and the digit count decides before the digits do.
    bool isChinese = false;
    char16_t character = 0;
    qsizetype digitCount = 0;
    std::u16string digitsOrPinyin;

    auto operator<=>(const NamePiece&) const = default;
};

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

NamePiece NumberPiece(QStringView digits)
{
    // Without leading zeros the longer run is the larger number, whatever its length: "007"
    // becomes one digit and precedes "10" with two.
    while (digits.startsWith(u'0'))
        digits = digits.sliced(1);
    return {.character = u'0', .digitCount = digits.size(), .digitsOrPinyin = digits.toString().toStdU16String()};
}

NamePiece CharacterPiece(QChar character)
{
    if (toolkit::CPinyin::IsChinese(character))
        return {.isChinese = true, .digitsOrPinyin = toolkit::CPinyin::GetPinyin(character).toStdU16String()};
    return {.character = (character <= u'Z' ? character.toLower() : character).unicode()};
}

std::vector<NamePiece> SortKey(const CString& name)
{
    std::vector<NamePiece> key;
    for (auto next = name.begin(); next != name.end();) {
        const auto afterDigits = std::find_if_not(next, name.end(), IsDigit);
        if (afterDigits == next)
            key.push_back(CharacterPiece(*next++));
        else
            key.push_back(NumberPiece({std::exchange(next, afterDigits), afterDigits}));
    }
    return key;
}

std::unique_ptr<KNode> MakeEntry(const CString& path, bool isFolder)
{
    auto entry = std::make_unique<KNode>();
    entry->SetData(lib_key::kName, toolkit::GetFileLogicName(path));
    entry->SetData(lib_key::kPath, path);
    entry->SetData(lib_key::kIsFolder, isFolder);
    return entry;
}

} // namespace

std::unique_ptr<KNode> MakePackageEntry(const CString& path)
{
    std::unique_ptr<KNode> entry = MakeEntry(path, false);
    entry->SetData(lib_key::kType, kPackageExtension);
    return entry;
}

std::unique_ptr<KNode> MakeFolderEntry(const CString& path)
{
    std::unique_ptr<KNode> folder = MakeEntry(path, true);
    QStringList packages;
    // Folders go in at once, in the order they are read, while packages wait to be sorted.
    for (const CString& child : toolkit::ReadDirectory(path, toolkit::Depth::Children)) {
        const QFileInfo info(child);
        if (info.isDir() && !info.isSymLink())
            folder->InsertNode(MakeFolderEntry(child));
        else if (info.isFile() && !info.isHidden() && toolkit::HasExtension(child, kPackageExtension))
            packages.append(child);
    }
    SortByLibName(packages);
    for (const CString& package : packages)
        folder->InsertNode(MakePackageEntry(package));
    return folder;
}

void SortByLibName(QStringList& paths)
{
    // Names such as "A1" and "a01" have equal keys; a multimap keeps both, in the order they came.
    std::multimap<std::vector<NamePiece>, CString> sorted;
    for (const CString& path : paths)
        sorted.emplace(SortKey(toolkit::GetFileLogicName(path)), path);
    std::ranges::copy(sorted | std::views::values, paths.begin());
}
