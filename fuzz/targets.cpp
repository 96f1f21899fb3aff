/*
 * Pairs each reader with a maker of damaged inputs for it. A factory prepares sound samples once
 * and captures them by value, so damage to one input does not carry over to the next. The reader
 * part loads the input from a path and ignores ordinary refusals; a crash, a hang or a qFatal is
 * what counts as a finding. FuzzTargets maps names to factories and not to finished targets, so
 * the samples of a target are prepared when its factory is called.
 */
#include "fuzz/targets.h"

#include "check_engine/data_check_operate.h"
#include "host/gim/build_k_node_tool.h"
#include "host/gim/geometry/foundation.h"
#include "host/gim/geometry/lattice_tower.h"
#include "host/gim/geometry/stl_model.h"
#include "host/gim/geometry/xml_model.h"
#include "host/gim/ifc/ifc_geometry.h"
#include "host/gim/parser/package_parser.h"
#include "host/gim/scene/gim_scene.h"
#include "host/office/docx/document.h"
#include "host/office/docx/reader.h"
#include "host/office/sheets/compound_file.h"
#include "host/office/sheets/xls_workbook.h"
#include "host/toolkit/path_config.h"
#include "host/toolkit/paths.h"
#include "plugin/online/review_server.h"
#include "tests/support/checked_sample.h"
#include "tests/support/packages/sample_packages.h"
#include "tests/support/test_server.h"
#include "tests/support/testing.h"

#include <QImage>

using namespace qmr::gim;
using namespace test_support;

namespace {

using MakeInput = std::function<QByteArray(Mutator&)>;

MakeInput DamagedCopies(QByteArrayList samples)
{
    // Sample and donor are drawn separately and may be the same one. Damaged takes its bytes by
    // value, so the samples stay sound.
    return [=](Mutator& mutator) { return mutator.Damaged(mutator.OneOf(samples), mutator.OneOf(samples)); };
}

QByteArrayList SampleEntries(QStringView extension)
{
    QByteArrayList entries;
    for (CPackageBuilder package : {MakeSampleLine(), MakeSampleSubstation()})
        for (const auto& [name, bytes] : package.Entries())
            if (toolkit::HasExtension(name, extension))
                entries.append(bytes);
    return entries;
}

FuzzTarget TextTarget(QByteArrayList samples, void (*read)(std::string_view))
{
    // The temporary string lives until read returns, which keeps the view valid; a reader must not
    // store the view.
    return {DamagedCopies(std::move(samples)), [read](const CString& path) { read(ReadTestFile(path).toStdString()); }};
}

void OpenAndCheck(const CString& path)
{
    // A package that fails to parse skips the scene but still goes through the checks below.
    if (const auto parsed = ParsePackage(path)) {
        // Declared before root and scene, and so destroyed after them, since both build on its
        // nodes.
        KNode tree(gim_tag::kRootArray);
        const CGimRoot root = CGimRootArr(&tree).AddRoot((*parsed)->GetRootType());
        CBuildKNodeTool::BuildGimRoot(root, **parsed);
        const CGimScene scene(root);
    }
    // Damage may keep a package from a verdict, but a check that throws is a fault of the program: aborting keeps
    // the input.
    for (const GimRootType kind : {GimRootType::Line, GimRootType::Substation}) {
        // Both kinds of check run on the package whatever its own type, so each also meets
        // contents it was not made for.
        if (CDataCheckOperate(kind).RunChecks(path).problems.contains(InterruptedCheckProblem(path)))
            qFatal("%s", qUtf8Printable(InterruptedCheckProblem(path)));
    }
}

// The archive's checksums stop damage to its bytes at once, so most of the damage is done to the entries.
FuzzTarget Package()
{
    const std::array samples{MakeSampleLine(), MakeSampleSubstation(), MakeSampleDevice(), MakeSampleTower()};
    const auto makeInput = [samples](Mutator& mutator) {
        CPackageBuilder package = mutator.OneOf(samples);
        auto& entries = package.Entries();
        // Up to a quarter of the entries, at least one: 40 entries give 1 to 10 rounds, and 3 give
        // 1, as Below(0) is 0. A round that draws an IFC entry changes nothing; those have a
        // target of their own.
        for (qsizetype count = 1 + mutator.Below(std::ssize(entries) / 4); count > 0; --count)
            if (auto& [name, bytes] = mutator.OneOf(entries); !toolkit::HasExtension(name, u".ifc"))
                bytes = mutator.Damaged(bytes, mutator.OneOf(entries).second);
        return mutator.Below(10) ? package.ToBytes(0) : mutator.Damaged(package.ToBytes(0), {});
    };
    return {makeInput, OpenAndCheck};
}

FuzzTarget Mod()
{
    return TextTarget(SampleEntries(u".mod"), [](std::string_view text) {
        // The text goes to three readers whatever kind of model it holds, so they are tried on
        // foreign formats as well.
        MeshXmlModel(text);
        MeshFoundation(text);
        const TowerFile tower(text);
        tower.Build(tower.FindVariant(30)).MeshSteel();
    });
}

FuzzTarget Stl()
{
    // One triangle in text form, so that this form is covered whatever the packages contain.
    const QByteArray text = "solid a\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n"
                            "endloop\nendfacet\nendsolid a\n";
    return TextTarget(SampleEntries(u".stl") << text, [](std::string_view bytes) { MeshStlModel(bytes); });
}

// The program survives a crash of the mesher, which is a process of its own, but that is a fault all the same:
// aborting keeps the input.
FuzzTarget Ifc()
{
    return TextTarget(SampleEntries(u".ifc"), [](std::string_view text) {
        QStringList faults;
        MeshIfcFile(text, &faults);
        if (!faults.isEmpty())
            qFatal("%s", qUtf8Printable(faults.join(u'\n')));
    });
}

FuzzTarget Xmdx()
{
    const CString path = NewTestFolder() + u"sample"_s;
    // The sample comes from a real run: a package with defects is checked and its result modules
    // are gathered under one node. Saving then overwrites the package, which is no longer needed,
    // at the same path.
    WriteTestFile(path, MakeSampleLine({Defects::Some}).ToBytes());
    KNode results;
    results.SetData(u"place"_s, osg::Matrixd());
    for (auto& module : CheckSample(GimRootType::Line, path).modules)
        results.InsertNode(std::move(module));
    EXPECT_TRUE(results.SaveToLargeXmdx(path));
    return {DamagedCopies({ReadTestFile(path)}),
            [](const CString& file) { std::ignore = KNode().LoadFromLargeXmdx(file); }};
}

CString DocumentTemplate(const CString& name)
{
    return CPathConfig::GetSystemPath() + u"文档模板/"_s + name;
}

/// Adds one of everything to a document.
void Extend(const CString& source, const CString& picture, const CString& target)
{
    auto document = DOCXLIB::CDocument::Open(source);
    if (!document)
        return;
    document->ReplaceParagraph(u"内容"_s, u"新内容"_s);
    document->AddHeading(u"间距(2.50, 一般问题)"_s, 1);
    document->AddParagraph(u"内容"_s);
    document->AddTable({{u"序号"_s}, {u"问题"_s, 2}}).AddRow({u"1"_s, u"甲\n乙"_s});
    std::ignore = document->AddPicture(picture);
    std::ignore = document->Save(target, toolkit::OldFile::Discard);
}

FuzzTarget Docx()
{
    const CString picture = NewTestFolder() + u"picture.png"_s;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(image.save(picture));
    const CString output = NewTestFolder() + u"output.docx"_s;
    // The sample is a template that Extend has already filled, so its heading, table and picture
    // are open to damage too.
    Extend(DocumentTemplate(u"问题记录模板.docx"_s), picture, output);

    const auto makeInput = [sample = *toolkit::ReadArchiveFile(output)](Mutator& mutator) {
        std::vector<toolkit::ArchiveEntry> parts = sample;
        for (qsizetype count = 1 + mutator.Below(3); count > 0; --count) {
            QByteArray& part = mutator.OneOf(parts).data;
            part = mutator.Damaged(part, mutator.OneOf(sample).data);
        }
        const QByteArray bytes = *toolkit::WriteArchive(toolkit::ArchiveFormat::Zip, parts, 0);
        return mutator.Below(10) ? bytes : mutator.Damaged(bytes, {});
    };
    const auto read = [=](const CString& path) {
        std::ignore = DOCXLIB::ReadParagraphs(path);
        Extend(path, picture, output);
    };
    return {makeInput, read};
}

// Half of the damage is done to the workbook's records inside a sound container.
FuzzTarget Xls()
{
    const QByteArray sample = ReadTestFile(DocumentTemplate(u"线路质量评价模板.xls"_s));
    // Taken out once, so that damaged records can be put back into an undamaged container.
    const QByteArray records = office::ReadCompoundStream(sample, "Workbook").value();
    const auto makeInput = [=](Mutator& mutator) {
        if (mutator.Below(2))
            return mutator.Damaged(sample, sample);
        return office::ReplaceCompoundStream(sample, "Workbook", mutator.Damaged(records, records)).value();
    };
    const auto read = [output = NewTestFolder() + u"output.xls"_s](const CString& path) {
        auto workbook = office::CXlsWorkbook::Load(path);
        if (!workbook)
            return;
        // Cells are written only if the damage left a row with this text.
        for (const int row : workbook->FindRows(1, u"设计常见问题"_s)) {
            std::ignore = workbook->WriteNumber(row, 4, 2.5);
            std::ignore = workbook->WriteText(row, 6, u"严重问题1项"_s);
        }
        std::ignore = workbook->Save(output);
        // Leaves no file from this input for the next save to meet.
        QFile::remove(output);
    };
    return {makeInput, read};
}

FuzzTarget ServerReply()
{
    // The replies differ in shape: `content` is an object in the first and an array in the second.
    // One body serves the login and both dialects' requests, so fields of several replies are
    // mixed in it.
    const QByteArrayList samples{
        R"({"success":true,"error":"e","content":{"token":"t","userId":"u","total":1,"1":[{"professions":"p",
            "files":[{"filename":"a","id":"1"}]}],"result":[{"name":"n","id":"1","version":"v","reviewSpecias":"a:b",
            "singleProjects":[{"name":"p","type":"t","id":"2"}]}]}})",
        R"({"success":true,"content":[{"name":"n","id":"1","version":"v","files":[{"name":"a","id":"1"}],
            "projects":[{"name":"p","prjType":"t","id":"2"}]}]})"};
    const auto read = [](const CString& path) {
        TestServer server;
        server.Answer("", {ReadTestFile(path)});
        const CString address = review_server::CompleteAddress(server.Address());
        // The fetch calls take no address, so it has to be stored here first, anew for each input
        // because each starts its own server.
        CAppStartDataTool::Instance().SetOnLineLogin({.serverAddr = address});
        std::ignore = review_server::Login(address, u"u"_s, u"p"_s);
        for (const ServerDialect dialect : {ServerDialect::KQ, ServerDialect::XR}) {
            std::ignore = review_server::FetchProjectList(dialect);
            std::ignore = review_server::FetchCatalog(dialect, u"1"_s);
        }
    };
    return {DamagedCopies(samples), read};
}

} // namespace

const std::map<CString, FuzzTarget (*)()>& FuzzTargets()
{
    // Static, so that iterators from separate calls belong to one map; main compares find() of one
    // call with end() of another.
    static const std::map<CString, FuzzTarget (*)()> targets{
        {u"package"_s, Package}, {u"mod"_s, Mod},   {u"stl"_s, Stl}, {u"ifc"_s, Ifc},
        {u"xmdx"_s, Xmdx},       {u"docx"_s, Docx}, {u"xls"_s, Xls}, {u"reply"_s, ServerReply},
    };
    return targets;
}
