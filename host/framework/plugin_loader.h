// Loads a plug-in's library at run time and has it make its activator.
#pragma once

#include "host/framework/bundle_activator.h"
#include "host/toolkit/result.h"

#include <memory>

namespace sof::framework {

/// Runs the library's registrations and finds its entry. The library stays loaded until the process ends.
toolkit::Result<CreateObjectFunction> LoadPluginLibrary(const CString& path);

toolkit::Result<std::unique_ptr<IBundleActivator>> CreateActivator(CreateObjectFunction createObject,
                                                                   const CString& key);

} // namespace sof::framework
