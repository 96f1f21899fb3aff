// Reads the rule lists of the line attribute file and compares families with them.
#pragma once

#include "check_engine/attributes/attribute_gaps.h"

struct LineAttribute
{
    CString name; ///< Chinese, for display
    CString key;
};

std::vector<LineAttribute> ReadRequiredAttributes(const RuleElement& ruleList);

/// Names each gap as "呼高(NOMINALHEIGHT)".
AttributeGaps CompareRuleList(const RuleElement& ruleList, const GimEntry& family);

/// Compares the families of the object and of its model with the two lists of their kind.
ObjectGaps CompareObject(const RuleElement& kindRules, const GimEntry& object);
/// The same for a part of a string, which has only a model.
ObjectGaps CompareModel(const RuleElement& kindRules, const GimEntry& model);
