// The elements whose models are meant when a node of a model tree is picked.
#pragma once

#include "host/data_model/k_node.h"

std::vector<KNode*> CollectStationModels(KNode& node);
std::vector<KNode*> CollectLineModels(KNode& node);
