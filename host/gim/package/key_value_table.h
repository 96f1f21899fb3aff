// The keys of one entry, in ordinal order. Keys and values are views into the entry's text, which the table keeps: a
// package has tens of thousands of entries, and a string for each key and value would cost as much as unpacking it.
#pragma once

#include "host/toolkit/text.h"

#include <vector>

class KeyValueTable
{
public:
    struct Pair
    {
        QStringView key;
        QStringView value;
    };

    /// The pairs point into `text`. Of two equal keys the later one counts.
    KeyValueTable(CString text, std::vector<Pair> pairs);

    std::optional<QStringView> Find(QStringView key) const;

    auto begin() const { return m_pairs.begin(); }
    auto end() const { return m_pairs.end(); }
    size_t size() const { return m_pairs.size(); }

private:
    CString m_text;
    std::vector<Pair> m_pairs;
};
