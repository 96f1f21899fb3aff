// Opens an entry of the project list.
#pragma once

#include "plugin/projects/project_list.h"

enum class Cancelling { Allowed, NotAllowed };

/// Makes the entry the current solution, switches the ribbon, shows the first package that can be read and queues the
/// others. Answers whether a model is on show; after a cancel nothing is open.
bool OpenListEntry(const CXmlElement& entry, Cancelling cancelling);
