/*
 * Finds or makes the top nodes of a model, with the root type deciding which of them may exist.
 */
#include "host/gim/wrappers/gim_root.h"

CGimProject CGimRoot::GetProject() const
{
    // The second argument lets a missing project be made; for a substation the search runs without
    // it.
    return CGimProject(get() ? get()->FindSubNode(gim_tag::kProject, GetRootType() != GimRootType::Substation)
                             : nullptr);
}

CGimBDStation CGimRoot::GetBDStation() const
{
    return CGimBDStation(GetRootType() == GimRootType::Substation ? get()->FindSubNode(gim_tag::kStation, true)
                                                                  : nullptr);
}

CGimRoot CGimRootArr::GetRoot() const
{
    return CGimRoot(get() ? get()->FindSubNode(gim_tag::kRoot) : nullptr);
}

CGimRoot CGimRootArr::AddRoot(GimRootType type, int position) const
{
    const CGimRoot root(get() ? get()->InsertNode(position, gim_tag::kRoot) : nullptr);
    // On an empty list the root is an empty view, and setting its type does nothing.
    root.SetRootType(type);
    return root;
}
