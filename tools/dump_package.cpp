// dump-package elements FILE.gim: prints the element tree of a package as JSON.
// dump-package findings FILE.gim: checks the package by the shipped rules and prints the results in the same form.
#include "check_engine/data_check_operate.h"
#include "host/gim/build_k_node_tool.h"
#include "host/gim/parser/package_parser.h"
#include "host/toolkit/installation.h"
#include "host/toolkit/path_config.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const CAny& value)
{
    // Truth values and numbers keep their JSON type; everything else is written as text.
    switch (value.GetType()) {
    case CAny::Type::Bool:
        return value.ToBool();
    case CAny::Type::Int:
        return value.ToInt();
    case CAny::Type::Double:
        return value.ToDouble();
    default:
        return value.ToString().toStdString();
    }
}

Json ToJson(const CGimBase& element)
{
    // Starts as an object, because an empty Json value would print as null and not as {}. The
    // children start as an array for the same reason.
    Json data = Json::object();
    if (const IGIMNode* node = element.GetGIMNode()) {
        data[gim_key::kFileName.toStdString()] = node->GetFileName().toStdString();
        for (const auto& [key, value] : node->GetProperties())
            data[key.toStdString()] = value.toStdString();
    }
    // Comes after the properties of the file, so for a key that occurs in both the element's own
    // value wins.
    for (const auto& [key, value] : element.get()->GetDataList())
        data[key.toStdString()] = ToJson(value);

    Json children = Json::array();
    for (KNode* child : element.get()->GetNodeList())
        children.push_back(ToJson(CGimBase(child)));
    return {{"tag", element.GetTag()}, {"data", std::move(data)}, {"children", std::move(children)}};
}

/// Prints what there is of the tree, then why it is incomplete. The answer is the exit code.
int Finish(KNode* tree, const QStringList& problems)
{
    // The tree and the problems go to separate streams, so the standard output holds nothing but
    // JSON.
    if (tree)
        std::cout << ToJson(CGimBase(tree)).dump(1) << '\n';
    // Line breaks inside a problem become spaces, so each takes one line.
    for (const CString& problem : problems)
        std::cerr << problem.simplified().toStdString() << '\n';
    return problems.isEmpty() ? 0 : 1;
}

int DumpElements(const CString& path)
{
    const auto project = qmr::gim::ParsePackage(path);
    if (!project)
        return Finish(nullptr, {project.Reason()});
    // The tree hangs on this local node, so it must be printed before the function returns.
    KNode roots(gim_tag::kRootArray);
    CBuildKNodeTool::BuildGimRoot(CGimRootArr(&roots).AddRoot((*project)->GetRootType()), **project);
    return Finish(&roots, {});
}

// The checks need a kind before the package has been read, so the first run trusts the header. If
// it finds another kind, as when a package not marked as a line turns out to be one, its outcome
// is dropped and the checks run again for the kind found. There is no third run.
CheckOutcome CheckAsItsOwnKind(const CString& path)
{
    const bool claimsLine = qmr::gim::ReadGimHeader(path).fileType == gim_file_type::kLine;
    const GimRootType claimed = claimsLine ? GimRootType::Line : GimRootType::Substation;
    CheckOutcome outcome = CDataCheckOperate(claimed).RunChecks(path);
    if (outcome.packageKind == claimed || outcome.packageKind == GimRootType::None)
        return outcome;
    return CDataCheckOperate(outcome.packageKind).RunChecks(path);
}

int DumpFindings(const CString& path)
{
    // Without a key nothing is checked, and only the reason is printed.
    const auto key = qmr::gim::GetIdentityKey(path);
    if (!key)
        return Finish(nullptr, {key.Reason()});

    // Must come before the checks, which are to work with the shipped installation.
    CPathConfig::SetAppStartPath(toolkit::ShippedInstallationPath());
    CheckOutcome outcome = CheckAsItsOwnKind(path);
    KNode root;
    root.SetData(root_key::kGim, *key);
    for (auto& module : outcome.modules)
        root.InsertNode(std::move(module));
    // Problems do not hold back the findings: both are printed, and the exit code is 1.
    return Finish(&root, outcome.problems);
}

} // namespace

int main(int argc, char** argv)
{
    // With a wrong number of arguments this is empty, matches neither command and ends at the
    // usage text with code 2. As a string_view it is compared by content, not by address.
    const std::string_view what = argc == 3 ? argv[1] : "";
    if (what == "elements")
        return DumpElements(CString::fromUtf8(argv[2]));
    if (what == "findings")
        return DumpFindings(CString::fromUtf8(argv[2]));
    std::cerr << "usage: dump-package elements|findings FILE.gim\n";
    return 2;
}
