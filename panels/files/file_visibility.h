// What a click on a check box of the file tree does: it shows or hides what the files hold.
#pragma once

#include "host/business/solution/solution.h"

/// Shows the files at or below an unchecked node and hides those of any other, unless the user is told why not.
void ToggleCheck(const CSolution& solution, KNode& root, KNode& node);
/// What the file pane does when a package has been shown or hidden elsewhere: the dialogs close, the package stays as
/// it was set and the band empties.
void FollowPackageVisibility(IGim& item, bool visible);
