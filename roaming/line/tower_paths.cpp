/*
 * Finds the routes between two towers by turning the strain sections of their line section into a
 * graph and searching it. Each distinct tower becomes a numbered node, and consecutive towers of a
 * section become neighbours. The number sequences that the search returns are then turned back
 * into towers.
 */
#include "roaming/line/tower_paths.h"

#include "host/common_tools/search_path.h"
#include "panels/model_tree/line_tree.h"

#include <unordered_map>

namespace {

constexpr int kSectionsAtJunction = 3;

// The same number indexes towers and nodes, so both must grow together.
struct TowerGraph
{
    std::vector<CGimTowerPackage> towers;
    std::unordered_map<const KNode*, size_t> numbers;
    PointGraph nodes;
};

CGimLine GetTowerLine(const CGimTowerPackage& tower)
{
    return CGimLine(tower.GetParentByIndex(0).GetParentByIndex(0));
}

void Connect(PointGraph& nodes, size_t first, size_t second)
{
    // Links are entered on both sides at once, so looking at one side is enough.
    if (std::ranges::count(nodes[first].neighbours, second) == 0) {
        nodes[first].neighbours.push_back(second);
        nodes[second].neighbours.push_back(first);
    }
}

TowerGraph BuildTowerGraph(const CGimLine& line)
{
    TowerGraph graph;
    for (const CGimSegment& section : line.GetStrainSections()) {
        // Starts empty for each section, so the last tower of one is not linked to the first of
        // the next.
        std::optional<size_t> previous;
        for (const CGimTowerPackage& tower : section.GetTowerGroups()) {
            // A tower shared by sections keeps its first number, and that joins them: sections
            // A-B-C and C-D give 0, 1, 2 and 2, 3, so node 2 has the neighbours 1 and 3.
            const auto [entry, isNew] = graph.numbers.try_emplace(tower.get(), graph.towers.size());
            if (isNew) {
                graph.towers.push_back(tower);
                graph.nodes.push_back({.isKey = tower.GetParentNum() >= kSectionsAtJunction});
            }
            if (previous)
                Connect(graph.nodes, *previous, entry->second);
            previous = entry->second;
        }
    }
    return graph;
}

TowerPath ToTowerPath(const NumberPath& numbers, const TowerGraph& graph)
{
    TowerPath path;
    for (const size_t number : numbers)
        path.towers.push_back(graph.towers[number]);
    for (const size_t number : CSearchPath::FilterUnKeyPointInPath(numbers, graph.nodes))
        path.keyNumbers.append(GetTowerNumber(graph.towers[number]));
    return path;
}

} // namespace

std::vector<TowerPath> FindTowerPaths(const CGimTowerPackage& start, const CGimTowerPackage& end)
{
    const CGimLine line = GetTowerLine(start);
    if (start == end || line != GetTowerLine(end))
        return {};

    TowerGraph graph = BuildTowerGraph(line);
    if (!graph.numbers.contains(start.get()) || !graph.numbers.contains(end.get()))
        return {};
    const size_t first = graph.numbers.at(start.get());
    const size_t last = graph.numbers.at(end.get());
    // Both ends count as key towers even where fewer than three sections meet; this must be set
    // before ToTowerPath filters the numbers.
    graph.nodes[first].isKey = graph.nodes[last].isKey = true;

    std::vector<TowerPath> paths;
    for (const NumberPath& numbers : CSearchPath::SearchPathW(first, last, graph.nodes))
        paths.push_back(ToTowerPath(numbers, graph));
    return paths;
}
