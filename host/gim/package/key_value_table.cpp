/*
 * Builds and searches a sorted table whose pairs and text share one block. FromLines calls
 * Reserve, constructs the pairs in the room before the text, then calls Seal; the binary search in
 * Find depends on the order that Seal makes.
 */
#include "host/gim/package/key_value_table.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

namespace {

// Keys are short, so an inline comparison of code units beats a call into Qt's general one. The order is the same.
std::u16string_view CodeUnits(QStringView text)
{
    return {text.utf16(), size_t(text.size())};
}

bool IsBefore(QStringView a, QStringView b)
{
    return CodeUnits(a) < CodeUnits(b);
}

} // namespace

// The block comes from plain operator new and holds only views and characters, so no destructors
// need to run.
void KeyValueTable::FreeBlock::operator()(Pair* block) const
{
    ::operator delete(block);
}

QStringView KeyValueTable::Reserve(QStringView text, size_t room)
{
    static_assert(alignof(Pair) >= alignof(char16_t));
    const size_t textBytes = size_t(text.size()) * sizeof(char16_t);
    // Pairs come first because they need the stricter alignment; the text can then follow without
    // a gap.
    auto* const block = static_cast<std::byte*>(::operator new(room * sizeof(Pair) + textBytes));
    m_pairs.reset(reinterpret_cast<Pair*>(block));
    auto* const copy = reinterpret_cast<char16_t*>(block + room * sizeof(Pair));
    std::copy_n(text.utf16(), text.size(), copy);
    return {copy, text.size()};
}

void KeyValueTable::Seal()
{
    const std::span<Pair> pairs(m_pairs.get(), m_size);
    std::ranges::sort(pairs, [](const Pair& a, const Pair& b) {
        const int order = CodeUnits(a.key).compare(CodeUnits(b.key));
        // Of equal keys the one further on in the text sorts first, and unique keeps the first:
        // "A=1", "A=2" leaves 2.
        return order != 0 ? order < 0 : a.key.data() > b.key.data();
    });
    m_size = size_t(std::ranges::unique(pairs, {}, &Pair::key).begin() - pairs.begin());
    if (m_size == 0)
        m_pairs.reset();
}

std::optional<QStringView> KeyValueTable::Find(QStringView key) const
{
    const auto found = std::ranges::lower_bound(begin(), end(), key, IsBefore, &Pair::key);
    return found != end() && CodeUnits(found->key) == CodeUnits(key) ? std::optional(found->value) : std::nullopt;
}
