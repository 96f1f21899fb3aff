// Making rows, and gathering them into a module without duplicates.
#pragma once

#include "check_engine/check_result.h"

#include <map>
#include <unordered_map>

using RowPtr = std::unique_ptr<CheckResultRow>;

/// Whether a walk may spread over several cores. What it finds is the same either way.
enum class Cores { One, Several };

RowPtr MakeRow(std::initializer_list<KNode::Datum> data);
void SetRowData(CheckResultRow& row, std::initializer_list<KNode::Datum> data);

std::unique_ptr<CheckModuleNode> MakeModule(CheckModuleType type, std::vector<RowPtr> rows);

/// Rows with equal names keep their order.
void SortByModelName(std::vector<RowPtr>& rows);

class UniqueRows
{
public:
    /// Appends the row unless a listed row holds every one of its keys with the same value.
    bool AddUniqueResult(RowPtr row);

    std::vector<RowPtr> Take();

private:
    /// The listed rows that have these keys, by the hash of their values for them. Rows come in very few shapes.
    struct Index
    {
        QStringList keys;
        std::unordered_multimap<size_t, const CheckResultRow*> rows;

        void Add(const CheckResultRow& row);
    };

    const Index& IndexForKeysOf(const CheckResultRow& row);

    std::vector<RowPtr> m_rows;
    std::vector<Index> m_indexes;
};

/// The rows of a check that fills several modules in one walk.
class RowsByCategory
{
public:
    void Add(CheckModuleType type, RowPtr row) { m_rows[type].AddUniqueResult(std::move(row)); }

    /// Records that the package has an object of the module's kind, whether it passed or not.
    void Meet(CheckModuleType type) { m_rows.try_emplace(type); }

    /// What a walk of a later stretch of the package found, as if this walk had gone on through it.
    void Append(RowsByCategory&& later);

    /// A module that met no object is annotated with `emptyLabel`, if there is one.
    std::unique_ptr<CheckModuleNode> TakeModule(CheckModuleType type, const CString& emptyLabel = {});

private:
    std::map<CheckModuleType, UniqueRows> m_rows;
};
