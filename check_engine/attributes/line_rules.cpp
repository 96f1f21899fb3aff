/*
 * Turns a rule list into the attributes it demands and records, as name and key, those whose state
 * in a family is not Fine. A model is compared with the common list of its kind; an object takes
 * over the result of its model and adds the project list for its own family.
 */
#include "check_engine/attributes/line_rules.h"

#include <QStringBuilder>

std::vector<LineAttribute> ReadRequiredAttributes(const RuleElement& ruleList)
{
    std::vector<LineAttribute> attributes;
    attributes.reserve(ruleList.GetChildCount());
    for (const RuleElement* rule : ruleList.GetChildren()) {
        // Only an exact Y makes an attribute required; with any other value the rule is left out.
        if (rule->GetAttribute(u"Required"_s) == u"Y")
            attributes.push_back({rule->GetAttribute(u"CnName"_s), rule->GetAttribute(u"EngName"_s)});
    }
    return attributes;
}

AttributeGaps CompareRuleList(const RuleElement& ruleList, const GimEntry& family)
{
    AttributeGaps gaps;
    for (const auto& [name, key] : ReadRequiredAttributes(ruleList)) {
        if (const AttributeState state = GetAttributeState(family, key, u"VOLTAGE"); state != AttributeState::Fine)
            gaps.Add(state, name % u'(' % key % u')');
    }
    return gaps;
}

ObjectGaps CompareModel(const RuleElement& kindRules, const GimEntry& model)
{
    const GimEntry family = model.Family();
    // The model's family fills the project slot too, with no project gaps, until CompareObject
    // replaces both.
    return {family, family, CompareRuleList(FindRules(kindRules, kCommonProperty), family), {}};
}

ObjectGaps CompareObject(const RuleElement& kindRules, const GimEntry& object)
{
    ObjectGaps gaps = CompareModel(kindRules, object.Model());
    gaps.projectFamily = object.Family();
    gaps.project = CompareRuleList(FindRules(kindRules, kProjectProperty), gaps.projectFamily);
    return gaps;
}
