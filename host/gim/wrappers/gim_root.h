// Views of the root of one model and of the list of roots. This header brings in every other view.
#pragma once

#include "host/gim/wrappers/gim_line.h"
#include "host/gim/wrappers/gim_station.h"

class CGimRoot : public CGimView
{
public:
    using CGimView::CGimView;

    GimRootType GetRootType() const { return GimRootType(GetValue(gim_key::kRootType).ToInt()); }
    void SetRootType(GimRootType type) const { SetValue(gim_key::kRootType, int(type)); }
    void SetBLHA(const CString& placement) const { SetValue(gim_key::kBlha, placement); }

    /// Made when it is missing; empty for a substation.
    CGimProject GetProject() const;
    /// Made when it is missing; empty unless the model is a substation.
    CGimBDStation GetBDStation() const;
};

class CGimRootArr : public CGimView
{
public:
    using CGimView::CGimView;

    /// The first root.
    CGimRoot GetRoot() const;
    CGimRoot AddRoot(GimRootType type, int position = KNode::kAppend) const;
};
