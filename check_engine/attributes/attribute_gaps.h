// What a family lacks of the attributes that the rules require, and the rows that say so. Lines and substations share
// it.
#pragma once

#include "check_engine/check_rule_files.h"
#include "check_engine/package/gim_entry.h"
#include "check_engine/result_rows.h"

inline const CString kCommonProperty = u"CommonProperty"_s;
inline const CString kProjectProperty = u"ProjectProperty"_s;

/// The document that a group of rules comes from.
CString StandardFileOf(const RuleElement& rules);

/// "AC" or "DC", then digits and points (or nothing), then "kV" or "V".
bool CheckVoltageText(QStringView value);

enum class AttributeState { Fine, Missing, MissingValue, NonConforming };

/// The state of the family's key; if it is `voltageKey`, its value must be a voltage text.
AttributeState GetAttributeState(const GimEntry& family, const CString& key, QStringView voltageKey);

/// The project's modules list every required attribute, passing or not.
RowPtr ProjectAttributeRow(const CString& name, const CString& value, AttributeState state, const GimEntry& family,
                           const RuleElement& rules);

/// Three lists of attribute names, joined by ";".
struct AttributeGaps
{
    CString missing;
    CString missingValues;
    CString nonConforming;

    void Add(AttributeState state, const CString& name);

    bool LacksAttributes() const { return !missing.isEmpty() || !missingValues.isEmpty(); }
    bool Any() const { return LacksAttributes() || !nonConforming.isEmpty(); }
};

/// The row of an object with one family. `names` say which object it is.
RowPtr GapsRow(const AttributeGaps& gaps, const CString& location, const CString& standardFile,
               std::initializer_list<KNode::Datum> names);

/// An object with a common family (its model's) and a project family (its own).
struct ObjectGaps
{
    GimEntry commonFamily;
    GimEntry projectFamily;
    AttributeGaps common;
    AttributeGaps project;

    bool Any() const { return common.Any() || project.Any(); }

    /// The paths of the families that have gaps, the common one first.
    CString Location() const;
    CString BothPaths() const;

    void WriteCommon(CheckResultRow& row) const;
    void WriteProject(CheckResultRow& row) const;
    void WriteNonConforming(CheckResultRow& row) const;
};
