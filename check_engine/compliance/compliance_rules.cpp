/*
 * Reads compliance rules from their elements and tests an entry's keys against them.
 * ReadComplianceRules and the ComplianceRule constructor call each other, so the rule tree mirrors
 * the element tree. EntryCheck walks that tree: a count rule passes its number down to the
 * repeated rules nested in it, which are then tested once for each index. FindFault returns the
 * first fault of a key, and a finding row is appended for it.
 */
#include "check_engine/compliance/compliance_rules.h"

#include <algorithm>

using toolkit::CStringToolkit::SplitString;
using toolkit::CStringToolkit::StrToIntW;

namespace {

const CString kTrue = u"TRUE"_s;
const CString kWrongType = u"字段类型不匹配"_s;

// This also decides which rules have their nested rules applied, so a nested rule under any other
// key has no effect.
bool IsCountKey(const CString& key)
{
    return key.contains(u".NUM");
}

bool IsInteger(QStringView text)
{
    // One sign is allowed, so "-1" is an integer here and CheckIndexedCount can reject it as out
    // of range. A lone sign or an empty text is not an integer.
    if (text.startsWith(u'-') || text.startsWith(u'+'))
        text = text.sliced(1);
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar digit) { return digit >= u'0' && digit <= u'9'; });
}

/// Whether the stem has exactly the indexes 0 to count - 1.
bool CheckIndexedCount(const GimEntry& entry, const CString& countKey, int count, const CString& stem)
{
    // String keys carry the index in the middle, other keys at the end. From STRING12.NAME the
    // front stem and then .NAME are cut away, leaving 12.
    const bool isStrings = countKey == entry_list::kStrings.count;
    const CString pattern = isStrings ? u'.' + stem : stem;
    const qsizetype before = isStrings ? entry_list::kStrings.stem.size() : pattern.size();
    const qsizetype after = isStrings ? pattern.size() : 0;

    int counted = 0;
    for (const auto& [key, value] : entry.Map()) {
        // The length test guarantees at least one character of index and keeps the cuts below
        // within the key.
        if (key.size() <= before + after || !key.contains(pattern))
            continue;
        const QStringView indexText = key.sliced(before).chopped(after);
        // A longer name that merely contains the stem leaves a remainder that is no integer, and
        // is passed over instead of failing the count.
        if (!IsInteger(indexText))
            continue;
        // With a count of 2, indexes 0 and 1 pass, an index 2 fails here, and a lone index 0 fails
        // the tally at the end.
        if (const int index = StrToIntW(indexText); index < 0 || index >= count)
            return false;
        ++counted;
    }
    return counted == count;
}

bool CheckIndexedFileExists(const GimEntry& entry, const CString& name)
{
    const auto isIn = [&](GimFolder folder) { return entry.Open(folder, name).Exists(); };
    if (name.endsWith(u".phm"))
        return isIn(GimFolder::Phm);
    if (name.endsWith(u".dev"))
        return isIn(GimFolder::Dev);
    if (name.endsWith(u".mod") || name.endsWith(u".stl"))
        return isIn(GimFolder::Mod);
    // Names with any other ending may be in either of these two folders.
    return isIn(GimFolder::Cbm) || isIn(GimFolder::Dev);
}

/// What is wrong with the key, in the words that follow its name; empty when nothing is.
CString FindFault(const ComplianceRule& rule, const GimEntry& entry, const CString& key, bool allowsEmpty)
{
    // Where a value is required, one made of blanks counts as empty. Where it may be empty, the
    // text is taken as written.
    const QStringView value = allowsEmpty ? entry.View(key) : entry.View(key).trimmed();
    // An absent key is a fault even for a rule that allows an empty value.
    if (value.isEmpty() && !entry.Has(key))
        return problem_text::kMissing;
    if (value.isEmpty() && !allowsEmpty)
        return problem_text::kMissingValue;
    // A list of allowed values settles the matter alone, and the count and file tests are skipped.
    // The value is upper-cased but the list is not, so the list must be in capitals.
    if (!rule.allowedValues.isEmpty())
        return rule.allowedValues.contains(value.toString().toUpper()) ? CString() : kWrongType;
    const auto isCounted = [&](const CString& stem) { return CheckIndexedCount(entry, key, StrToIntW(value), stem); };
    if (IsCountKey(key) && !std::ranges::all_of(rule.countedStems, isCounted))
        return u"字段属性值与模型数量不匹配"_s;
    // A missing file only fails a value that passed its other tests.
    if (rule.namesFile && !allowsEmpty && !CheckIndexedFileExists(entry, value.toString()))
        return u"索引文件不存在"_s;
    return {};
}

std::optional<GimEntry> FindFamily(const GimEntry& entry)
{
    // A family held as a child takes precedence over one that is named by a pointer.
    if (entry.Has(gim_key::kBaseFamily))
        return entry.Child(gim_key::kBaseFamily);
    if (entry.Has(gim_key::kBaseFamilyPointer))
        return entry.Open(GimFolder::Dev, entry.Value(gim_key::kBaseFamilyPointer));
    return std::nullopt;
}

RowPtr FindingRow(const CString& problem, const CString& path, const CString& remark)
{
    return MakeRow({{row_key::kProblem, problem}, {row_key::kLocation, path}, {row_key::kRemark, remark}});
}

struct EntryCheck
{
    const GimEntry& entry;
    ModelFamily modelFamily;
    std::vector<RowPtr>& rows;

    void CheckField(const ComplianceRule& rule, const CString& key) const
    {
        const bool allowsEmpty =
            rule.allowsEmpty || (modelFamily == ModelFamily::Optional && key == gim_key::kBaseFamilyPointer);
        const std::optional<GimEntry> tested = rule.isInFamily ? FindFamily(entry) : entry;
        // An entry without a family reports the key as missing, with an empty location because
        // there is no file to name.
        const CString fault = tested ? FindFault(rule, *tested, key, allowsEmpty) : problem_text::kMissing;
        if (!fault.isEmpty())
            rows.push_back(FindingRow(key + fault, tested ? tested->Path() : CString(), rule.remark));
    }

    void CheckRepeated(const ComplianceRule& rule, int count) const
    {
        const ListKeys keys = rule.isStringKey ? ListKeys(gim_link::kString, u'.' + rule.name) : ListKeys(rule.name);
        // Index 3 gives STRING3.name for a string rule and name3 for any other. A count of 0 tests
        // nothing.
        for (int index = 0; index < count; ++index)
            CheckField(rule, keys.At(index));
    }

    void CheckRules(const ComplianceRules& rules, int count) const
    {
        for (const ComplianceRule& rule : rules) {
            if (rule.isRepeated) {
                CheckRepeated(rule, count);
                continue;
            }
            CheckField(rule, rule.name);
            if (!IsCountKey(rule.name))
                continue;
            // An absent count ends its rule list.
            if (!entry.Has(rule.name))
                return;
            // The count is read from the entry itself and replaces the outer one for the nested
            // rules. An early return inside this call ends only the nested list.
            CheckRules(rule.nested, entry.Count(rule.name));
        }
    }
};

} // namespace

ComplianceRule::ComplianceRule(const RuleElement& element)
    : name(element.GetAttribute(u"Name"_s)), isRepeated(element.GetAttribute(u"isDynamic"_s).toUpper() == kTrue),
      isStringKey(element.GetAttribute(u"isCsting"_s).toUpper() == kTrue),
      isInFamily(element.GetAttribute(u"IsFam"_s) == kTrue),
      allowsEmpty(element.GetAttribute(u"allowEmpty"_s).toUpper() == kTrue),
      namesFile(element.GetAttribute(u"bFile"_s) == u"是"),
      allowedValues(SplitString(element.GetAttribute(u"allowType"_s), u","_s)),
      countedStems(SplitString(element.GetAttribute(u"Value"_s), u","_s)), remark(element.GetAttribute(u"Remark"_s)),
      nested(ReadComplianceRules(element))
{
}

ComplianceRules ReadComplianceRules(const RuleElement& section)
{
    ComplianceRules rules;
    for (const RuleElement* rule : section.GetChildren())
        rules.emplace_back(*rule);
    return rules;
}

void CheckRules(const ComplianceRules& rules, const GimEntry& entry, ModelFamily modelFamily, std::vector<RowPtr>& rows)
{
    // No count encloses the top level, so a repeated rule placed there is not applied.
    EntryCheck{entry, modelFamily, rows}.CheckRules(rules, 0);
}

RowPtr UnknownTypeRow(const GimEntry& entry, const CString& key, const CString& remark)
{
    CString fault = kWrongType;
    // A value that is present but unknown keeps the wrong-type text; an empty value and an absent
    // key are told apart.
    if (entry.Value(key).isEmpty())
        fault = entry.Has(key) ? problem_text::kMissingValue : problem_text::kMissing;
    return FindingRow(key + fault, entry.Path(), remark);
}
