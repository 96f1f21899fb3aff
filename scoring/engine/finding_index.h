// Finds the check's row about an object by the names of the object's files. Names are compared whole, in any case.
#pragma once

#include "check_engine/check_result.h"

class CFindingIndex
{
public:
    /// Attribute rows go by the file names of their families, such as "1.fam".
    static CFindingIndex OfAttributeRows(std::vector<const CheckResultRow*> rows);
    /// Completeness rows go by the object's own file, without its extension.
    static CFindingIndex OfMissingModels(std::vector<const CheckResultRow*> rows);

    /// The first row that has all the names, or else the first that has any; empty names count for nothing.
    const CheckResultRow* FindFileRow(const QStringList& names) const;

private:
    CFindingIndex(std::vector<const CheckResultRow*> rows, const CString& key, CString (*nameOfPath)(const CString&));

    std::vector<const CheckResultRow*> m_rows;
    QHash<CString, QList<size_t>> m_positions; ///< ascending
};
