/*
 * Grades the attributes of a family entry and turns what falls short into result rows.
 * GetAttributeState sorts one key into a state, which then goes one of two ways:
 * ProjectAttributeRow makes a row for that single attribute, or AttributeGaps::Add gathers the
 * name into one text list per kind of gap. GapsRow writes the lists of one family into a new row.
 * ObjectGaps keeps separate lists for a common and a project family, writes them into a row that
 * the caller already has, and chooses which family paths to name as the location.
 */
#include "check_engine/attributes/attribute_gaps.h"

#include <algorithm>

CString StandardFileOf(const RuleElement& rules)
{
    return rules.GetAttribute(u"文件路径"_s);
}

bool CheckVoltageText(QStringView value)
{
    if (!(value.startsWith(u"AC") || value.startsWith(u"DC")) || !value.endsWith(u'V'))
        return false;
    // "AC220kV" loses its prefix and then two characters, leaving "220"; "DC800V" loses only one
    // at the end. The match is case-sensitive: "AC500KV" leaves "500K", which the digit test
    // rejects.
    const QStringView number = value.sliced(2).chopped(value.endsWith(u"kV") ? 2 : 1);
    // Compares against the plain digits 0 to 9, because QChar::isDigit would also accept the
    // digits of other scripts.
    return std::ranges::all_of(number, [](QChar digit) { return (digit >= u'0' && digit <= u'9') || digit == u'.'; });
}

AttributeState GetAttributeState(const GimEntry& family, const CString& key, QStringView voltageKey)
{
    const QStringView value = family.View(key);
    // An absent key and a blank value both give an empty view, so Has tells them apart.
    if (value.isEmpty())
        return family.Has(key) ? AttributeState::MissingValue : AttributeState::Missing;
    // The format is checked for the voltage key only; under any other key, each non-empty text is
    // fine.
    return key == voltageKey && !CheckVoltageText(value) ? AttributeState::NonConforming : AttributeState::Fine;
}

RowPtr ProjectAttributeRow(const CString& name, const CString& value, AttributeState state, const GimEntry& family,
                           const RuleElement& rules)
{
    RowPtr row = MakeRow({{row_key::kAttributeName, name},
                          {row_key::kAttributeValue, value},
                          {row_key::kResult, state == AttributeState::Fine},
                          {row_key::kLocation, family.Path()},
                          {row_key::kStandardFile, StandardFileOf(rules)}});
    // A fine attribute matches no branch, so its row gets no problem text.
    if (state == AttributeState::Missing)
        row->SetData(row_key::kProblem, problem_text::kMissing);
    else if (state == AttributeState::MissingValue)
        row->SetData(row_key::kProblem, problem_text::kMissingValue);
    else if (state == AttributeState::NonConforming)
        row->SetData(row_key::kProblem, problem_text::kNonConforming);
    return row;
}

void AttributeGaps::Add(AttributeState state, const CString& name)
{
    // Must come first: the last branch below takes whatever state is left, so a fine name would
    // land among the non-conforming ones.
    if (state == AttributeState::Fine)
        return;
    CString& list = state == AttributeState::Missing        ? missing
                    : state == AttributeState::MissingValue ? missingValues
                                                            : nonConforming;
    // The separator goes only between names: adding A and then B gives "A;B". A name added twice
    // is listed twice.
    if (!list.isEmpty())
        list += u';';
    list += name;
}

RowPtr GapsRow(const AttributeGaps& gaps, const CString& location, const CString& standardFile,
               std::initializer_list<KNode::Datum> names)
{
    RowPtr row = MakeRow(names);
    SetRowData(*row, {{row_key::kMissing, gaps.missing},
                      {row_key::kMissingValues, gaps.missingValues},
                      {row_key::kNonConforming, gaps.nonConforming},
                      {row_key::kLocation, location},
                      {row_key::kStandardFile, standardFile}});
    return row;
}

// Names the family to look at: both paths if both have gaps, the common one if only it has, and
// otherwise the project family, even when neither has a gap.
CString ObjectGaps::Location() const
{
    if (!common.Any())
        return projectFamily.Path();
    return project.Any() ? BothPaths() : commonFamily.Path();
}

CString ObjectGaps::BothPaths() const
{
    return commonFamily.Path() + u"\r\n"_s + projectFamily.Path();
}

// Leaves out the non-conforming names, which WriteNonConforming writes for both families together.
void ObjectGaps::WriteCommon(CheckResultRow& row) const
{
    SetRowData(row, {{row_key::kCommonMissing, common.missing}, {row_key::kCommonMissingValues, common.missingValues}});
}

void ObjectGaps::WriteProject(CheckResultRow& row) const
{
    SetRowData(row,
               {{row_key::kProjectMissing, project.missing}, {row_key::kProjectMissingValues, project.missingValues}});
}

void ObjectGaps::WriteNonConforming(CheckResultRow& row) const
{
    SetRowData(row, {{row_key::kCommonNonConforming, common.nonConforming},
                     {row_key::kProjectNonConforming, project.nonConforming}});
}
