// Reads the colours of a substation's devices and compares them with the standard.
#pragma once

#include "check_engine/package/model_walker.h"
#include "check_engine/result_rows.h"

/// The devices whose colour differs or has no standard, by model name.
std::vector<RowPtr> CheckStationColors(const GimEntry& station, ModelWalker& models);
