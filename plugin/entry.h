// The library's only export.
#pragma once

#include "host/framework/bundle_activator.h"

/// A new activator for its key, and null for any other.
extern "C" sof::framework::IObject* createObject(const wchar_t* key);
