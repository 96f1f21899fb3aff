// dump-package elements FILE.gim: prints the element tree of a package as JSON.
#include "host/gim/build_k_node_tool.h"
#include "host/gim/parser/package_parser.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const CAny& value)
{
    switch (value.GetType()) {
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
    Json data = Json::object();
    if (const IGIMNode* node = element.GetGIMNode()) {
        data[gim_key::kFileName.toStdString()] = node->GetFileName().toStdString();
        for (const auto& [key, value] : node->GetProperties())
            data[key.toStdString()] = value.toStdString();
    }
    for (const auto& [key, value] : element.get()->GetDataList())
        data[key.toStdString()] = ToJson(value);

    Json children = Json::array();
    for (KNode* child : element.get()->GetNodeList())
        children.push_back(ToJson(CGimBase(child)));
    return {{"tag", element.GetTag()}, {"data", std::move(data)}, {"children", std::move(children)}};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::string_view(argv[1]) != "elements") {
        std::cerr << "usage: dump-package elements FILE.gim\n";
        return 2;
    }
    const auto project = qmr::gim::ParsePackage(CString::fromUtf8(argv[2]));
    if (!project) {
        std::cerr << project.Reason().simplified().toStdString() << '\n';
        return 1;
    }
    KNode roots(gim_tag::kRootArray);
    CBuildKNodeTool::BuildGimRoot(CGimRootArr(&roots).AddRoot((*project)->GetRootType()), **project);
    std::cout << ToJson(CGimBase(&roots)).dump(1) << '\n';
}
