// A group over a node that never changes and that a great many groups show. The node is not told of its parents: that
// list would be written by several threads, and would make deleting a scene quadratic.
#pragma once

#include <osg/Group>

namespace qmr::gim {

template <std::derived_from<osg::Group> Group>
class SharedChild : public Group
{
public:
    template <class... Arguments>
    explicit SharedChild(osg::Node* child, const Arguments&... arguments) : Group(arguments...)
    {
        if (child)
            this->_children.emplace_back(child);
    }
};

} // namespace qmr::gim
