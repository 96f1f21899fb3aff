// Remembers what a recursive walk found below each entry, and keeps the walk out of cycles and absurd depths.
#pragma once

#include "check_engine/package/gim_entry.h"

#include <QHash>

/// Real models nest a handful of levels deep.
inline constexpr int kMaxWalkDepth = 200;

template <class Answer>
class WalkMemo
{
public:
    /// What `walk` answers for the entry; the empty answer for an entry on the current path, or one that lies too deep.
    Answer Get(const GimEntry& entry, std::invocable auto walk)
    {
        if (const auto settled = m_settled.constFind(entry.Id()); settled != m_settled.cend())
            return *settled;
        if (m_depth == kMaxWalkDepth || m_provisional.contains(entry.Id())) {
            m_reachedDepthLimit |= m_depth == kMaxWalkDepth;
            ++m_cuts;
            return m_provisional.value(entry.Id());
        }

        const qsizetype cutsBefore = m_cuts;
        m_provisional.insert(entry.Id(), {});
        ++m_depth;
        Answer answer = walk();
        --m_depth;
        (m_cuts == cutsBefore ? m_settled : m_provisional).insert(entry.Id(), answer);
        if (m_depth == 0)
            m_provisional.clear();
        return answer;
    }

    /// Then some answers depend on what the memo had settled before, and so on where the walks began.
    bool ReachedDepthLimit() const { return m_reachedDepthLimit; }

private:
    QHash<const void*, Answer> m_settled;
    // An answer with a cut below it depends on where the walk began, so it holds for that walk only.
    QHash<const void*, Answer> m_provisional;
    int m_depth = 0;
    qsizetype m_cuts = 0;
    bool m_reachedDepthLimit = false;
};
