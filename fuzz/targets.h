// The readers of outside data, each with a way to make inputs for it.
#pragma once

#include "fuzz/mutator.h"
#include "host/toolkit/text.h"

#include <functional>
#include <map>

struct FuzzTarget
{
    std::function<QByteArray(Mutator&)> makeInput;
    /// May fail, but must neither crash nor hang.
    std::function<void(const CString& path)> read;
};

/// By name. A target prepares its samples when it is made.
const std::map<CString, FuzzTarget (*)()>& FuzzTargets();
