// Finds the routes between two nodes of an undirected graph. A node's number is its index in the graph.
#pragma once

#include <cstddef>
#include <vector>

struct PointNode
{
    std::vector<size_t> neighbours;
    bool isKey = false;
};

using PointGraph = std::vector<PointNode>;
using NumberPath = std::vector<size_t>;

namespace CSearchPath {

/// Every ring on the way doubles the number of routes.
inline constexpr size_t kMaxPaths = 100;

/// The routes that visit no node twice, depth first in the order of the neighbours.
std::vector<NumberPath> SearchPathW(size_t start, size_t end, const PointGraph& graph);

/// The key nodes of a route.
NumberPath FilterUnKeyPointInPath(NumberPath path, const PointGraph& graph);

} // namespace CSearchPath
