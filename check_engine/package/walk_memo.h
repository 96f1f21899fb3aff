// Remembers what a recursive walk found below each entry, and keeps the walk out of cycles. Nesting deeper than the
// stack should bear is walked in pieces, so that what is found below an entry does not depend on where a walk met it.
#pragma once

#include "check_engine/package/gim_entry.h"

#include <QHash>

#include <functional>

/// Real models nest a handful of levels deep; a walk that goes deeper is cut here and taken up again from the cut.
inline constexpr int kMaxWalkDepth = 200;

template <class Answer>
class WalkMemo
{
public:
    /// What `walk` answers for the entry that it is given; the empty answer for an entry on the current path. `walk`
    /// asks the memo for the entries below it, and is kept where the depth limit cuts it, so it must hold nothing of
    /// its caller's by reference.
    template <class Walk>
    Answer Get(const GimEntry& entry, const Walk& walk)
    {
        if (const auto settled = m_settled.constFind(entry.Id()); settled != m_settled.cend())
            return *settled;
        if (const auto provisional = m_provisional.constFind(entry.Id()); provisional != m_provisional.cend()) {
            ++m_cuts;
            return *provisional;
        }
        if (m_depth == kMaxWalkDepth) {
            m_reachedDepthLimit = true;
            ++m_cuts;
            if (const auto takenUp = m_takenUp.constFind(entry.Id()); takenUp != m_takenUp.cend())
                return *takenUp;
            m_cutOff.push_back({entry, walk});
            return {};
        }
        if (m_depth > 0)
            return WalkOnce(entry, walk);

        Answer answer = WalkOnce(entry, walk);
        m_provisional.clear();
        return m_cutOff.empty() ? answer : TakeUpCutWalks({entry, walk}, std::move(answer));
    }

    /// Then the walks went on in pieces.
    bool ReachedDepthLimit() const { return m_reachedDepthLimit; }

private:
    struct CutWalk
    {
        GimEntry entry;
        std::function<Answer(const GimEntry&)> walk;
    };

    template <class Walk>
    Answer WalkOnce(const GimEntry& entry, const Walk& walk)
    {
        const qsizetype cutsBefore = m_cuts;
        m_provisional.insert(entry.Id(), {});
        ++m_depth;
        Answer answer = walk(entry);
        --m_depth;
        (m_cuts == cutsBefore ? m_settled : m_provisional).insert(entry.Id(), answer);
        return answer;
    }

    // Each walk that the limit cut is made from where it was cut, and then the walk that it was cut from once more,
    // which now meets its answer. An entry is taken up once, so that a cycle longer than the limit ends; a loop below
    // it leaves its answer unsettled, so the walk that meets it at the limit again takes the answer that it gave.
    Answer TakeUpCutWalks(CutWalk first, Answer answer)
    {
        std::vector<CutWalk> waiting{std::move(first)};
        for (;;) {
            bool isCutFurther = false;
            for (CutWalk& cut : std::exchange(m_cutOff, {})) {
                if (m_takenUp.contains(cut.entry.Id()))
                    continue;
                m_takenUp.insert(cut.entry.Id(), {});
                waiting.push_back(std::move(cut));
                isCutFurther = true;
            }
            if (!isCutFurther) {
                waiting.pop_back();
                if (waiting.empty())
                    return answer;
            }
            answer = WalkOnce(waiting.back().entry, waiting.back().walk);
            if (const auto takenUp = m_takenUp.find(waiting.back().entry.Id()); takenUp != m_takenUp.end())
                *takenUp = answer;
            m_provisional.clear();
        }
    }

    QHash<const void*, Answer> m_settled;
    // An answer with a cut below it depends on where the walk began, so it holds for that walk only.
    QHash<const void*, Answer> m_provisional;
    std::vector<CutWalk> m_cutOff;
    QHash<const void*, Answer> m_takenUp; ///< with what its walk from there answered
    int m_depth = 0;
    qsizetype m_cuts = 0;
    bool m_reachedDepthLimit = false;
};
