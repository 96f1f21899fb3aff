// Opens a package as the one item of a project and loads it, without the project manager.
#pragma once

#include "host/business/solution/gim.h"
#include "tests/support/packages/package_builder.h"

/// Parses and loads an item of the open solution, with its labels; throws when it does not parse.
void LoadItem(IGim& item);

/// In place of what is open. The item lives until the solution closes.
IGim& OpenAndLoad(const test_support::CPackageBuilder& package);
