/*
 * Makes rows and collects them so that a row whose data a listed row already holds is refused.
 * UniqueRows compares a new row only with listed rows of equal hash, using one index for each
 * sequence of keys it has met. RowsByCategory keeps one such collection per module type, where an
 * entry without rows still records that an object was met. The indexes point to rows that the
 * collection owns, so they are valid only while those rows stay in it.
 */
#include "check_engine/result_rows.h"

#include <algorithm>

namespace {

/// Nothing when the row lacks one of the keys.
std::optional<size_t> HashValues(const CheckResultRow& row, const QStringList& keys)
{
    size_t hash = 0;
    for (const CString& key : keys) {
        const CAny& value = row.GetData(key);
        if (value.IsEmpty())
            return std::nullopt;
        // Each result seeds the next, so the hash depends on the order of the keys; rows are
        // comparable only when hashed with the same key list.
        hash = qHashMulti(hash, value.ToString());
    }
    return hash;
}

bool HoldsAllOf(const CheckResultRow& listed, const CheckResultRow& row)
{
    // This works one way only: a listed {a=1, b=2} holds {a=1}, but a listed {a=1} does not hold
    // {a=1, b=2}, which is then added beside it.
    return std::ranges::all_of(row.GetDataList(),
                               [&](const KNode::Datum& datum) { return listed.GetData(datum.key) == datum.value; });
}

} // namespace

RowPtr MakeRow(std::initializer_list<KNode::Datum> data)
{
    auto row = std::make_unique<CheckResultRow>();
    SetRowData(*row, data);
    return row;
}

void SetRowData(CheckResultRow& row, std::initializer_list<KNode::Datum> data)
{
    for (const auto& [key, value] : data)
        row.SetData(key, value);
}

std::unique_ptr<CheckModuleNode> MakeModule(CheckModuleType type, std::vector<RowPtr> rows)
{
    auto module = std::make_unique<CheckModuleNode>(int(type));
    for (RowPtr& row : rows)
        module->InsertNode(std::move(row));
    return module;
}

void SortByModelName(std::vector<RowPtr>& rows)
{
    std::ranges::stable_sort(rows, std::less(), [](const RowPtr& row) { return row->GetText(row_key::kModelName); });
}

void UniqueRows::Index::Add(const CheckResultRow& row)
{
    // A listed row without one of these keys could not hold all the data of a row that has them,
    // so it is left out of this index.
    if (const auto hash = HashValues(row, keys))
        rows.emplace(*hash, &row);
}

const UniqueRows::Index& UniqueRows::IndexForKeysOf(const CheckResultRow& row)
{
    const auto keys = row.GetDataList() | std::views::transform(&KNode::Datum::key);
    for (const Index& index : m_indexes) {
        if (std::ranges::equal(index.keys, keys))
            return index;
    }

    // The first row with a new sequence of keys pays for its index, which has to take in the rows
    // listed earlier or duplicates of those would be missed.
    Index& index = m_indexes.emplace_back();
    std::ranges::copy(keys, std::back_inserter(index.keys));
    for (const RowPtr& listed : m_rows)
        index.Add(*listed);
    return index;
}

bool UniqueRows::AddUniqueResult(RowPtr row)
{
    const Index& own = IndexForKeysOf(*row);
    const auto [first, last] = own.rows.equal_range(HashValues(*row, own.keys).value_or(0));
    if (std::any_of(first, last, [&](const auto& listed) { return HoldsAllOf(*listed.second, *row); }))
        return false;

    // The row goes into every index, not just its own, because it may hold a later row that has
    // fewer keys. The pointers stay good after the move below, which moves the owner and not the
    // row.
    for (Index& index : m_indexes)
        index.Add(*row);
    m_rows.push_back(std::move(row));
    return true;
}

std::vector<RowPtr> UniqueRows::Take()
{
    // The indexes point to the rows that are about to leave, so they go first; the collection can
    // then be filled anew.
    m_indexes.clear();
    return std::exchange(m_rows, {});
}

void RowsByCategory::Append(RowsByCategory&& later)
{
    // A row that the later walk left out was held by one that it kept, which is kept here too or held by a row here.
    for (auto& [type, rows] : later.m_rows) {
        // This also enters a type that the later walk met without finding any row, so it still
        // counts as met.
        UniqueRows& own = m_rows[type];
        for (RowPtr& row : rows.Take())
            own.AddUniqueResult(std::move(row));
    }
    later.m_rows.clear();
}

std::unique_ptr<CheckModuleNode> RowsByCategory::TakeModule(CheckModuleType type, const CString& emptyLabel)
{
    // Asked before the next line, whose operator[] would enter the type and make it look met.
    const bool metObjects = m_rows.contains(type);
    auto module = MakeModule(type, m_rows[type].Take());
    if (!metObjects && !emptyLabel.isEmpty())
        module->SetData(module_key::kAnnotation, emptyLabel);
    return module;
}
