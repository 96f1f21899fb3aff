// The services, extension objects and commands that the host itself offers to plug-ins.
#pragma once

/// Called once, before any plug-in starts. It makes no window.
void RegisterHostServices();
