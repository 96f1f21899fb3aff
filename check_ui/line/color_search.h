// Finds the objects of a line that a colour finding names.
#pragma once

#include "check_engine/check_result.h"

class CGimRoot;

/// Elements of the model below `root`, each once. An unknown category finds nothing.
std::vector<KNode*> FindColorObjects(const CString& category, const CheckResultRow& finding, const CGimRoot& root);

/// Whether the objects stand for more than one place in the line's tree, so that the reviewer has to pick.
bool IsAmbiguous(const std::vector<KNode*>& objects);
