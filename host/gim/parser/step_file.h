// A quick index of the objects, relations and properties of an IFC file in its STEP text form. Geometry is passed over.
#pragma once

#include "host/toolkit/text.h"

#include <map>
#include <string_view>
#include <vector>

namespace qmr::gim {

class CStepFile
{
public:
    struct Entity
    {
        int id = 0;
        std::string_view type;
        std::vector<std::string_view> arguments;

        /// The argument as text, with its escapes decoded; empty when it is unset.
        CString Text(size_t index) const;
        /// The entities that an argument refers to.
        std::vector<int> Ids(size_t index) const;
    };

    /// The bytes must outlive the index.
    explicit CStepFile(QByteArrayView bytes);

    const std::map<int, Entity>& GetEntities() const { return m_entities; }
    const Entity* Find(int id) const;

private:
    void Add(std::string_view statement);

    std::map<int, Entity> m_entities;
};

} // namespace qmr::gim
