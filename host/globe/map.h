// The layers of the globe. Of two layers of one kind, the later lies on top.
#pragma once

#include "host/globe/terrain_layer.h"

#include <functional>

namespace osgEarth {

class Map
{
public:
    using Layers = std::vector<osg::ref_ptr<TerrainLayer>>;
    static constexpr int kOnTop = -1;

    explicit Map(std::function<void()> onChanged) : m_onChanged(std::move(onChanged)) {}

    /// The ElevationLayers or the ImageLayers, from the bottom up.
    template <std::derived_from<TerrainLayer> Layer>
    std::vector<Layer*> getLayers() const
    {
        std::vector<Layer*> found;
        for (const auto& layer : m_layers) {
            if (auto* ofKind = dynamic_cast<Layer*>(layer.get()))
                found.push_back(ofKind);
        }
        return found;
    }

    /// Null when there is none.
    TerrainLayer* getLayerByName(const CString& name) const;

    /// The index counts the layers of the same kind; one that is out of range puts the layer on top. A layer that the
    /// map already has is moved.
    void addLayer(osg::ref_ptr<TerrainLayer> layer, int index = kOnTop);
    void removeLayer(const TerrainLayer* layer);
    void clear();

private:
    Layers m_layers;
    std::function<void()> m_onChanged;
};

} // namespace osgEarth
