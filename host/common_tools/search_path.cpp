#include "host/common_tools/search_path.h"

#include <algorithm>

namespace {

// The neighbours of the path's last node from which the end can be reached without crossing the path. Only these are
// worth following, so the work grows with the routes that are found, and not with the dead ends.
std::vector<size_t> FindWaysOn(const NumberPath& path, size_t end, const PointGraph& graph)
{
    enum class Mark { Unseen, OnPath, LeadsToEnd };
    std::vector<Mark> marks(graph.size(), Mark::Unseen);
    for (const size_t node : path)
        marks[node] = Mark::OnPath;

    for (std::vector<size_t> open{end}; !open.empty();) {
        const size_t node = open.back();
        open.pop_back();
        if (marks[node] == Mark::Unseen) {
            marks[node] = Mark::LeadsToEnd;
            open.insert(open.end(), graph[node].neighbours.begin(), graph[node].neighbours.end());
        }
    }

    std::vector<size_t> ways = graph[path.back()].neighbours;
    std::erase_if(ways, [&](size_t node) { return marks[node] != Mark::LeadsToEnd; });
    return ways;
}

void Follow(size_t node, NumberPath& path, size_t end, const PointGraph& graph, std::vector<NumberPath>& found)
{
    if (found.size() == CSearchPath::kMaxPaths)
        return;
    path.push_back(node);
    if (node == end) {
        found.push_back(path);
    } else {
        for (const size_t next : FindWaysOn(path, end, graph))
            Follow(next, path, end, graph, found);
    }
    path.pop_back();
}

} // namespace

std::vector<NumberPath> CSearchPath::SearchPathW(size_t start, size_t end, const PointGraph& graph)
{
    std::vector<NumberPath> found;
    NumberPath path;
    Follow(start, path, end, graph, found);
    return found;
}

NumberPath CSearchPath::FilterUnKeyPointInPath(NumberPath path, const PointGraph& graph)
{
    std::erase_if(path, [&](size_t node) { return !graph[node].isKey; });
    return path;
}
