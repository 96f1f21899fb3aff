/*
 * Reads an STL model, text or binary, into a mesh scaled from millimetres to metres. MeshStlModel
 * tells the two formats apart by size and content, and both readers pass their facets through Add,
 * which checks and scales them.
 */
#include "host/gim/geometry/stl_model.h"

#include "host/gim/geometry/model_text.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace qmr::gim {
namespace {

// A binary file has 80 free bytes, a 4-byte count and then 50 bytes per facet: a 12-byte normal,
// 36 bytes of corners and 2 more.
constexpr size_t kCountOffset = 80;
constexpr size_t kHeaderSize = 84;
constexpr size_t kFacetSize = 50;
constexpr size_t kNormalSize = 12;

using Facet = std::array<osg::Vec3f, 3>;

/// The stored normal is often zero or wrong, so it is taken from the corners.
void Add(Mesh& mesh, const Facet& facet)
{
    constexpr auto kScale = float(kMetresPerMillimetre);
    // One corner out of range drops the whole facet; NaN fails the comparison too.
    if (std::ranges::all_of(facet, [](const osg::Vec3f& corner) { return corner.length() < kLargestCoordinate; }))
        mesh.AddFacet(facet[0] * kScale, facet[1] * kScale, facet[2] * kScale);
}

size_t StatedCount(std::string_view bytes)
{
    return bytes.size() < kHeaderSize ? 0 : qFromLittleEndian<quint32>(bytes.data() + kCountOffset);
}

/// Binary files may begin with "solid" too.
bool IsText(std::string_view bytes)
{
    // A size that matches the count, such as 184 bytes for 2 facets, means binary. Otherwise a
    // zero byte near the start does.
    return bytes.size() != kHeaderSize + kFacetSize * StatedCount(bytes) &&
           bytes.substr(0, 2 * kHeaderSize).find('\0') == bytes.npos;
}

Mesh ReadBinary(std::string_view bytes)
{
    Mesh mesh;
    if (bytes.size() < kHeaderSize)
        return mesh;
    // A file cut short yields the facets it holds in full.
    const size_t count = std::min(StatedCount(bytes), (bytes.size() - kHeaderSize) / kFacetSize);
    for (size_t i = 0; i < count; ++i) {
        Facet facet;
        // Fills the three corners at once, as their nine floats lie next to each other.
        qFromLittleEndian<float>(bytes.data() + kHeaderSize + i * kFacetSize + kNormalSize, 9, facet.data());
        Add(mesh, facet);
    }
    return mesh;
}

Mesh ReadText(std::string_view text)
{
    constexpr std::string_view kVertex = "vertex";
    Mesh mesh;
    std::vector<osg::Vec3d> corners;
    while (!text.empty()) {
        const std::string_view line = TakeField(text, '\n');
        if (EqualsIgnoringCase(line.substr(0, kVertex.size()), kVertex))
            std::ranges::copy(PointsIn(line), std::back_inserter(corners));
        else
            corners.clear();
        // Any line without a vertex clears the corners, so each facet starts afresh; a fourth
        // vertex in a row adds nothing.
        if (corners.size() == 3)
            Add(mesh, {corners[0], corners[1], corners[2]});
    }
    return mesh;
}

} // namespace

Mesh MeshStlModel(std::string_view bytes)
{
    return IsText(bytes) ? ReadText(bytes) : ReadBinary(bytes);
}

} // namespace qmr::gim
