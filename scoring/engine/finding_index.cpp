/*
 * Maps each lower-case file name to the positions of the rows that mention it, then answers a
 * search by intersecting the lists of the names asked for. The two factories differ in the column
 * read and in how a path is reduced to a name.
 */
#include "scoring/engine/finding_index.h"

#include "host/toolkit/paths.h"

CFindingIndex CFindingIndex::OfAttributeRows(std::vector<const CheckResultRow*> rows)
{
    return {std::move(rows), row_key::kLocation, toolkit::GetFileLogicName};
}

CFindingIndex CFindingIndex::OfMissingModels(std::vector<const CheckResultRow*> rows)
{
    return {std::move(rows), row_key::kCbmLocation, toolkit::GetFileBaseName};
}

CFindingIndex::CFindingIndex(std::vector<const CheckResultRow*> rows, const CString& key,
                             CString (*nameOfPath)(const CString&))
    : m_rows(std::move(rows))
{
    // Going through the rows in order keeps each list ascending, which the binary search in
    // FindFileRow needs. One cell may hold several paths, a line each.
    for (size_t position = 0; position < m_rows.size(); ++position)
        for (const CString& path : m_rows[position]->GetText(key).split(u"\r\n"_s))
            m_positions[nameOfPath(path).toLower()].append(position);
}

const CheckResultRow* CFindingIndex::FindFileRow(const QStringList& names) const
{
    std::vector<QList<size_t>> lists;
    size_t firstWithAny = m_rows.size();
    for (const CString& name : names) {
        if (name.isEmpty())
            continue;
        if (const QList<size_t>& positions = lists.emplace_back(m_positions.value(name.toLower())); !positions.empty())
            firstWithAny = std::min(firstWithAny, positions.first());
    }
    if (firstWithAny == m_rows.size())
        return nullptr;

    // With one name in rows 2 and 5 and another in 3 and 5, row 5 wins; without it, row 2. An
    // unknown name adds an empty list, which forces this fallback.
    const QList<size_t>& shortest = *std::ranges::min_element(lists, {}, &QList<size_t>::size);
    const auto withAll = std::ranges::find_if(shortest, [&](size_t position) {
        return std::ranges::all_of(lists, [&](const auto& list) { return std::ranges::binary_search(list, position); });
    });
    return m_rows[withAll == shortest.end() ? firstWithAny : *withAll];
}
