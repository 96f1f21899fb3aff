// The rules of one section of a compliance file, and their application to one entry.
#pragma once

#include "check_engine/check_rule_files.h"
#include "check_engine/package/gim_entry.h"
#include "check_engine/result_rows.h"

/// The model of a crossed object need not name a family.
enum class ModelFamily { Required, Optional };

struct ComplianceRule
{
    explicit ComplianceRule(const RuleElement& element);

    CString name;
    bool isRepeated;  ///< once for each index of the enclosing count
    bool isStringKey; ///< repeats as STRING0.name instead of name0
    bool isInFamily;
    bool allowsEmpty;
    bool namesFile;
    QStringList allowedValues;
    QStringList countedStems;
    CString remark;
    std::vector<ComplianceRule> nested; ///< of a count rule
};

using ComplianceRules = std::vector<ComplianceRule>;

ComplianceRules ReadComplianceRules(const RuleElement& section);

/// Appends a row for each test that the entry fails.
void CheckRules(const ComplianceRules& rules, const GimEntry& entry, ModelFamily modelFamily,
                std::vector<RowPtr>& rows);

/// The finding for a key that selects the entry's section and has no known value.
RowPtr UnknownTypeRow(const GimEntry& entry, const CString& key, const CString& remark);
