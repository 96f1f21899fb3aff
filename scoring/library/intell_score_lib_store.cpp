#include "scoring/library/intell_score_lib_store.h"

#include "host/toolkit/path_config.h"
#include "host/toolkit/paths.h"
#include "host/toolkit/xml_document.h"
#include "scoring/score_keys.h"

using namespace toolkit;
using enum ScoreLibrary;

namespace {

using Catalogs = std::vector<std::unique_ptr<KNode>>;

const CString kXml = u".xml"_s;
const CString kDuplicateName = u"导入重名文件，请修改模板库名称后重新导入！"_s;
constexpr qint64 kLargestArchive = 256 << 20;
// A catalogue's file takes ".xml", and a file in its way is set aside under its name and ".GUID.bak"; a name of the
// file system has at most 255 bytes.
constexpr qsizetype kLongestName = 255 - 4 - 41;

CString GetStandardFile(ScoreLibrary kind)
{
    return kind == Templates ? u"三维智能评分模板.xml"_s : u"三维智能评审规则.xml"_s;
}

bool IsStandard(const KNode* catalog)
{
    return catalog->GetData(library_key::kIsStandard).ToBool();
}

bool IsTooLong(const CString& name)
{
    return name.toUtf8().size() > kLongestName;
}

bool CanNameFile(const CString& name)
{
    return IsPlainName(name) && !IsTooLong(name);
}

/// The first of the numbered names that nobody has taken. The name gives way at its end to the number.
CString FreeName(CString name, int number, const QStringList& taken)
{
    CString free;
    do {
        const CString suffix = u"（%1）"_s.arg(number++);
        while (!name.isEmpty() && IsTooLong(name + suffix))
            name.chop(name.back().isLowSurrogate() ? 2 : 1);
        free = name + suffix;
    } while (taken.contains(free));
    return free;
}

/// The first catalogue of a template file is named after the file. Those after it keep their own names where no other
/// catalogue has taken them and they can name files of their own; otherwise they are named after the file. `taken`
/// holds the names already given, and gets those given here.
void NameCatalogs(KNode& root, const CString& name, QStringList& taken)
{
    int position = 0;
    for (KNode* catalog : root.GetNodeList()) {
        CString own = position == 0 ? name : catalog->GetText(library_key::kCatalog);
        if (position > 0 && (!CanNameFile(own) || taken.contains(own)))
            own = FreeName(name, position + 1, taken);
        catalog->SetData(library_key::kCatalog, own);
        taken.append(own);
        ++position;
    }
}

/// Nothing for a file that is damaged, and for a template file without a catalogue.
std::optional<Catalogs> ReadCatalogs(QByteArrayView file, ScoreLibrary kind, const CString& name, bool isStandard,
                                     QStringList& taken)
{
    CXmlDocument document;
    if (!document.Load(file))
        return std::nullopt;
    KNode flattened, root;
    flattened.LoadFromXmlElm(*document.GetRoot());
    const int level =
        kind == Templates ? CIntellScoreLibStore::kTemplateLevel : CIntellScoreLibStore::kRuleCatalogLevel;
    BuildLevelTree(flattened, level, root, isStandard);
    if (kind == Templates) {
        if (root.GetNodeCount() == 0)
            return std::nullopt;
        NameCatalogs(root, name, taken);
    }
    return root.RemoveAllNode();
}

Result<Catalogs> ReadArchivedCatalogs(const CString& path, ScoreLibrary kind)
{
    const Failure wrongFormat{u"文件格式不正确！"_s};
    if (!HasExtension(path, CIntellScoreLibStore::GetExtension(kind)))
        return wrongFormat;
    const Result<QByteArray> archive = ReadFile(path);
    if (!archive)
        return Failure{u"文件已占用！"_s};
    const auto entries = ReadArchive(*archive, {.maxBytes = kLargestArchive});
    if (!entries)
        return entries.Error();

    Catalogs catalogs;
    QStringList taken{GetFileBaseName(GetStandardFile(kind))};
    for (const ArchiveEntry& entry : *entries) {
        if (entry.isFolder || !HasExtension(entry.name, kXml))
            continue;
        std::optional<Catalogs> read = ReadCatalogs(entry.data, kind, GetFileBaseName(path), false, taken);
        if (!read)
            return wrongFormat;
        std::ranges::move(*read, std::back_inserter(catalogs));
    }
    if (catalogs.empty())
        return Failure{u"文件为空！"_s};
    return catalogs;
}

/// A template file holds the catalogues under a root of its own; the rules' file is their root.
ArchiveEntry ToFile(ScoreLibrary kind, const std::vector<const KNode*>& nodes, const CString& templateName)
{
    std::unique_ptr<KNode> flattened;
    if (kind == Templates) {
        flattened = std::make_unique<KNode>();
        for (const KNode* catalog : nodes)
            flattened->InsertNode(DeepCopyWithSubRoots(*catalog));
    } else {
        flattened = DeepCopyWithSubRoots(*nodes.front());
    }
    CXmlDocument document;
    flattened->SaveToXmlElm(*document.GetRoot());
    return {kind == Templates ? templateName + kXml : GetStandardFile(kind), document.ToBytes()};
}

Status RequirePlainName(const CString& name)
{
    return IsPlainName(name) ? Status() : Failure{u"“%1”不能用作模板库名称！"_s.arg(name)};
}

/// A name that comes from outside must leave room to set a file in its way aside.
Status RequireCatalogName(const CString& name)
{
    if (IsTooLong(name))
        return Failure{u"模板库名称“%1”过长，请改用较短的名称！"_s.arg(name)};
    return RequirePlainName(name);
}

/// A file that is in the way could not be loaded, and may still be mended by hand.
Status AddFile(const CString& folder, const ArchiveEntry& file)
{
    if (Status plain = RequirePlainName(file.name); !plain)
        return plain;
    const CString path = folder + file.name;
    if (QFileInfo::exists(path) && !QFile::rename(path, path + u'.' + NewGuid() + u".bak"_s))
        return Failure{u"无法写入“%1”！"_s.arg(path)};
    return ReplaceFile(path, file.data);
}

} // namespace

CIntellScoreLibStore& CIntellScoreLibStore::Instance()
{
    static CIntellScoreLibStore store;
    return store;
}

CString CIntellScoreLibStore::GetKindName(ScoreLibrary kind)
{
    return kind == Templates ? u"三维智能评分模板"_s : u"三维智能评分规则"_s;
}

CString CIntellScoreLibStore::GetExtension(ScoreLibrary kind)
{
    return kind == Templates ? u".qrtlznpf"_s : u".qrtlpfgzk"_s;
}

CString CIntellScoreLibStore::GetFolder(ScoreLibrary kind)
{
    return CPathConfig::GetResourceLibraryPath() + GetKindName(kind) + u"库/"_s;
}

void CIntellScoreLibStore::Forget()
{
    for (Library& library : m_libraries) {
        library.root.RemoveAllNode();
        library.loadedFiles.clear();
    }
}

Status CIntellScoreLibStore::Reload(ScoreLibrary kind)
{
    Library& library = GetLibrary(kind);
    library.root.RemoveAllNode();
    library.loadedFiles.clear();

    // Each file's first catalogue takes the file's name, and the standard one is kept for the standard file even while
    // that is missing. The standard file is named first, so that its later catalogues keep their names.
    const auto isStandardFile = [&](const CString& path) { return GetFileLogicName(path) == GetStandardFile(kind); };
    QStringList paths = ReadDirectory(GetFolder(kind), Depth::Children, u'*' + kXml);
    std::ranges::stable_partition(paths, isStandardFile);
    QStringList taken{GetFileBaseName(GetStandardFile(kind))};
    for (const CString& path : paths)
        taken.append(GetFileBaseName(path));

    QStringList damaged;
    for (const CString& path : paths) {
        const CString name = GetFileLogicName(path);
        const bool isStandard = isStandardFile(path);
        const Result<QByteArray> file = ReadFile(path);
        auto catalogs = file ? ReadCatalogs(*file, kind, GetFileBaseName(path), isStandard, taken) : std::nullopt;
        if (!catalogs) {
            damaged.append(path);
            continue;
        }
        library.loadedFiles.append(name);
        // The standard catalogues come first, in their file's order.
        int position = isStandard && kind == Templates ? 0 : KNode::kAppend;
        for (std::unique_ptr<KNode>& catalog : *catalogs)
            library.root.InsertNode(std::move(catalog), position == KNode::kAppend ? position : position++);
    }
    return damaged.isEmpty() ? Status() : Failure{u"以下文件无法读取，未能载入：\n"_s + damaged.join(u'\n')};
}

// The standard catalogues go back into the standard file, so that they stay standard; each of the user's own has a file
// of its name.
std::vector<ArchiveEntry> CIntellScoreLibStore::ToFiles(ScoreLibrary kind)
{
    if (kind == Rules)
        return {ToFile(kind, {&GetRoot(kind)}, {})};
    std::vector<const KNode*> standard;
    std::vector<ArchiveEntry> files;
    for (const KNode* catalog : GetRoot(kind).GetNodeList()) {
        if (IsStandard(catalog))
            standard.push_back(catalog);
        else
            files.push_back(ToFile(kind, {catalog}, catalog->GetText(library_key::kCatalog)));
    }
    if (!standard.empty())
        files.insert(files.begin(), ToFile(kind, standard, GetFileBaseName(GetStandardFile(kind))));
    return files;
}

Status CIntellScoreLibStore::SaveFolder(ScoreLibrary kind)
{
    Library& library = GetLibrary(kind);
    const CString folder = GetFolder(kind);
    QStringList written;
    const Status saved = ReplaceFolderWith(folder, [&](const CString& newFolder) -> Status {
        if (Status copied = QFileInfo::exists(folder) ? CopyDirectory(folder, newFolder) : Status(); !copied)
            return copied;
        for (const CString& name : library.loadedFiles)
            QFile::remove(newFolder + name);
        for (const ArchiveEntry& file : ToFiles(kind)) {
            if (Status added = AddFile(newFolder, file); !added)
                return added;
            written.append(file.name);
        }
        return {};
    });
    if (saved)
        library.loadedFiles = written;
    return saved;
}

Status CIntellScoreLibStore::ImportArchive(const CString& path, ScoreLibrary kind,
                                           const std::function<bool()>& mayClear)
{
    Result<Catalogs> catalogs = ReadArchivedCatalogs(path, kind);
    if (!catalogs)
        return catalogs.Error();
    if (kind == Templates) {
        QStringList names;
        for (const std::unique_ptr<KNode>& catalog : *catalogs)
            names.append(catalog->GetText(library_key::kCatalog));
        if (names.removeDuplicates() > 0)
            return Failure{kDuplicateName};
        if (Status room = MakeRoomForTemplates(names, mayClear); !room)
            return room;
    }
    for (std::unique_ptr<KNode>& catalog : *catalogs)
        GetRoot(kind).InsertNode(std::move(catalog));
    return {};
}

Status CIntellScoreLibStore::MakeRoomForTemplates(const QStringList& names, const std::function<bool()>& mayClear)
{
    for (const CString& name : names)
        if (Status plain = RequireCatalogName(name); !plain)
            return plain;
    // The standard template's name is its file's, even while that file is missing.
    if (names.contains(GetFileBaseName(GetStandardFile(Templates))))
        return Failure{kDuplicateName};
    const KNode& root = GetRoot(Templates);
    const bool hasOwn =
        std::ranges::any_of(root.GetNodeList(), [](const KNode* catalog) { return !IsStandard(catalog); });
    const bool clears = root.GetNodeCount() > 1 && hasOwn && mayClear();

    std::vector<KNode*> leaving;
    for (KNode* catalog : root.GetNodeList()) {
        if (clears && !IsStandard(catalog))
            leaving.push_back(catalog);
        else if (names.contains(catalog->GetText(library_key::kCatalog)))
            return Failure{kDuplicateName};
    }
    for (KNode* catalog : leaving)
        catalog->RemoveFromParent();
    return {};
}

Status CIntellScoreLibStore::ExportArchive(const CString& path, ScoreLibrary kind, const KNode& node)
{
    const CString name = GetFileBaseName(path);
    if (Status plain = RequireCatalogName(name); !plain)
        return plain;
    const Result<QByteArray> archive = WriteArchive(ArchiveFormat::Zip, {ToFile(kind, {&node}, name)});
    const Status written = archive ? ReplaceFile(path, *archive) : archive.Error();
    return written ? Status() : Failure{u"压缩失败！\n"_s + written.Reason()};
}
