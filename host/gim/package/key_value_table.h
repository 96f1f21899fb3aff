// The keys of one entry, in ordinal order. Keys and values are views into the entry's text, which the table keeps: a
// package has tens of thousands of entries, and a string for each key and value would cost as much as unpacking it.
// For the same reason the pairs and the text share one block, so that a table costs one allocation and one free.
#pragma once

#include "host/toolkit/text.h"

#include <QStringTokenizer>

#include <concepts>
#include <memory>
#include <utility>

class KeyValueTable
{
public:
    struct Pair
    {
        QStringView key;
        QStringView value;
    };

    KeyValueTable() = default;
    KeyValueTable(KeyValueTable&& other) noexcept
        : m_pairs(std::move(other.m_pairs)), m_size(std::exchange(other.m_size, 0))
    {
    }
    KeyValueTable& operator=(KeyValueTable&& other) noexcept
    {
        m_pairs = std::move(other.m_pairs);
        m_size = std::exchange(other.m_size, 0);
        return *this;
    }

    /// Keeps a copy of `text`, and the pair, if any, that `splitLine` finds in each of its lines and that points into
    /// that line. Of two equal keys the later one counts. An empty text gives a table that holds no memory.
    template <std::invocable<QStringView> SplitLine>
    static KeyValueTable FromLines(QStringView text, SplitLine splitLine);

    std::optional<QStringView> Find(QStringView key) const;

    const Pair* begin() const { return m_pairs.get(); }
    const Pair* end() const { return m_pairs.get() + m_size; }
    size_t size() const { return m_size; }

private:
    struct FreeBlock
    {
        void operator()(Pair* block) const;
    };

    /// Makes the block, with room for `room` pairs and then a copy of `text`, and gives the copy.
    QStringView Reserve(QStringView text, size_t room);
    /// Orders the pairs and drops each that a later equal key overrides; frees the block if none is left.
    void Seal();

    std::unique_ptr<Pair, FreeBlock> m_pairs; ///< and behind them, in the same block, the text that they view
    size_t m_size = 0;
};

template <std::invocable<QStringView> SplitLine>
KeyValueTable KeyValueTable::FromLines(QStringView text, SplitLine splitLine)
{
    KeyValueTable table;
    if (text.isEmpty())
        return table;
    for (const QStringView line : qTokenize(table.Reserve(text, size_t(text.count(u'\n')) + 1), u'\n'))
        if (const std::optional<Pair> pair = splitLine(line))
            std::construct_at(table.m_pairs.get() + table.m_size++, *pair);
    table.Seal();
    return table;
}
