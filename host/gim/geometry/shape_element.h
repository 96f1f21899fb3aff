// An element of an XML model, read as the parameters of a shape. Names are matched without regard to case.
#pragma once

#include "host/gim/geometry/model_text.h"

#include <pugixml.hpp>

#include <algorithm>

namespace qmr::gim {

class ShapeElement
{
public:
    ShapeElement(pugi::xml_node node) : m_node(node) {}

    bool Is(std::string_view tag) const { return EqualsIgnoringCase(m_node.name(), tag); }

    std::string_view Text(std::string_view name) const
    {
        for (const pugi::xml_attribute attribute : m_node.attributes()) {
            if (EqualsIgnoringCase(attribute.name(), name))
                return Trimmed(attribute.value());
        }
        return {};
    }

    /// A number; 0 when it is missing.
    double operator[](std::string_view name) const { return LeadingNumber(Text(name)).value_or(0); }
    /// How often something is repeated, held to what a model can sensibly ask for.
    int Count(std::string_view name, int least, int most) const { return std::clamp(int((*this)[name]), least, most); }
    std::vector<osg::Vec3d> Points(std::string_view name) const { return PointsIn(Text(name)); }

private:
    pugi::xml_node m_node;
};

} // namespace qmr::gim
