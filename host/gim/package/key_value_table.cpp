#include "host/gim/package/key_value_table.h"

#include <algorithm>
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

KeyValueTable::KeyValueTable(CString text, std::vector<Pair> pairs) : m_text(std::move(text)), m_pairs(std::move(pairs))
{
    std::ranges::sort(m_pairs, [](const Pair& a, const Pair& b) {
        const int order = CodeUnits(a.key).compare(CodeUnits(b.key));
        return order != 0 ? order < 0 : a.key.data() > b.key.data();
    });
    const auto earlier = std::ranges::unique(m_pairs, {}, &Pair::key);
    m_pairs.erase(earlier.begin(), earlier.end());
}

std::optional<QStringView> KeyValueTable::Find(QStringView key) const
{
    const auto found = std::ranges::lower_bound(m_pairs, key, IsBefore, &Pair::key);
    return found != end() && CodeUnits(found->key) == CodeUnits(key) ? std::optional(found->value) : std::nullopt;
}
