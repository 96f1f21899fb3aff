/*
 * Turns the text of a foundation into solids, built downwards from a top face at the origin, and
 * meshes them in one colour. Build reads sizes by key and adds the stepped cap first, then the
 * shaft. Both draw their heights from one layer counter through NextHeight and start at the shared
 * m_top, so the shaft gets the layers that the cap left and hangs below it.
 */
#include "host/gim/geometry/foundation.h"

#include "host/gim/geometry/form.h"
#include "host/gim/geometry/model_text.h"

#include <string>

namespace qmr::gim {
namespace {

const Colour kConcreteColour(190, 186, 176, 255);
constexpr int kMostLayers = 9;

/// Stacks the layers H1, H2 and so on from the top down.
class Foundation
{
public:
    explicit Foundation(std::string_view text) : m_text(text) {}

    // Good for a single call: it moves the forms out and leaves the layer counter advanced.
    Forms Build()
    {
        if (Size("b") > 0)
            AddCap();
        if (Size("d") > 0)
            AddShaft();
        return std::move(m_forms);
    }

private:
    double Size(const std::string& key) const
    {
        return LeadingNumber(ValueOf(m_text, key)).value_or(0) * kMetresPerMillimetre;
    }

    /// 0 when no layer is left.
    double NextHeight()
    {
        while (m_layer < kMostLayers) {
            // The increment comes first, so the keys run from H1 to H9; a missing or zero layer is
            // skipped.
            if (const double height = Size("H" + std::to_string(++m_layer)); height > 0)
                return height;
        }
        return 0;
    }

    void AddBlock(double length, double width)
    {
        if (const double height = NextHeight(); height > 0) {
            m_forms.push_back(Prism{Rectangle(length, width, m_top), {0, 0, -height}});
            m_top.z() -= height;
        }
    }

    void AddCap()
    {
        AddBlock(Size("b"), Size("b"));
        // Applied after the column is placed, so the offset moves the slabs and a shaft below
        // them, but not the column.
        m_top += {Size("e1"), Size("e2"), 0};

        // Exporters number the steps from either end; the smallest is on top.
        std::vector<osg::Vec2d> slabs;
        for (int i = 1; i < kMostLayers; ++i) {
            const double width = Size("B" + std::to_string(i)), length = Size("L" + std::to_string(i));
            if (width > 0)
                slabs.emplace_back(length > 0 ? length : width, width);
        }
        std::sort(slabs.begin(), slabs.end());
        for (const osg::Vec2d& slab : slabs)
            AddBlock(slab.x(), slab.y());
    }

    /// The last two layers widen into the bell and make its rim.
    void AddShaft()
    {
        std::vector<double> heights;
        for (double height = NextHeight(); height > 0; height = NextHeight())
            heights.push_back(height);
        const double shaft = Size("d") / 2, bell = std::max(shaft, Size("D") / 2);
        // Heights of 0.5, 3, 0.4 and 0.2 give 2: the shaft runs down to -3.5, flares to the bell
        // at -3.9 and ends in a straight rim at -4.1. Of two heights the second flares without a
        // rim, and a single one stays a plain shaft.
        const size_t firstWide = heights.size() > 2 ? heights.size() - 2 : 1;

        Lathe lathe{.profile = {{0, 0}, {shaft, 0}}, .placement = osg::Matrixd::translate(m_top)};
        for (size_t i = 0; i < heights.size(); ++i)
            lathe.profile.emplace_back(i < firstWide ? shaft : bell, lathe.profile.back().y() - heights[i]);
        lathe.profile.emplace_back(0, lathe.profile.back().y());
        if (!heights.empty())
            m_forms.push_back(lathe);
    }

    std::string_view m_text;
    Forms m_forms;
    osg::Vec3d m_top;
    int m_layer = 0;
};

} // namespace

Mesh MeshFoundation(std::string_view text)
{
    Mesh mesh = MeshForms(Foundation(text).Build());
    mesh.Paint(kConcreteColour);
    return mesh;
}

} // namespace qmr::gim
