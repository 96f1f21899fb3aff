#include "host/gim/package/key_value_table.h"

#include <algorithm>

KeyValueTable::KeyValueTable(CString text, std::vector<Pair> pairs) : m_text(std::move(text)), m_pairs(std::move(pairs))
{
    std::ranges::sort(m_pairs, [](const Pair& a, const Pair& b) {
        const int order = a.key.compare(b.key);
        return order != 0 ? order < 0 : a.key.data() > b.key.data();
    });
    const auto earlier = std::ranges::unique(m_pairs, {}, &Pair::key);
    m_pairs.erase(earlier.begin(), earlier.end());
}

std::optional<QStringView> KeyValueTable::Find(QStringView key) const
{
    const auto found = std::ranges::lower_bound(m_pairs, key, std::less(), &Pair::key);
    return found != end() && found->key == key ? std::optional(found->value) : std::nullopt;
}
