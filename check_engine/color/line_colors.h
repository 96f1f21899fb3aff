// Compares the colours of a line's towers, insulators, foundations, wires and fittings with the standard.
#pragma once

#include "check_engine/check_result.h"
#include "check_engine/package/model_walker.h"

/// The six colour modules of a line.
CheckModules CheckLineColors(const GimEntry& line, ModelWalker& models);
