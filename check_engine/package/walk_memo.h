// Remembers what a recursive walk found below each entry, and keeps the walk out of cycles. Nesting deeper than the
// stack should bear is walked in pieces, so that what is found below an entry does not depend on where a walk met it,
// nor on the entries walked before it, unless it lies on a cycle longer than the limit.
#pragma once

#include "check_engine/package/gim_entry.h"

#include <QHash>

#include <functional>
#include <optional>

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
            // An entry that is taken up but not yet answered is one whose walk waits on this one: a cycle.
            if (const auto takenUp = m_takenUp.constFind(entry.Id()); takenUp != m_takenUp.cend())
                return takenUp->value_or(Answer{});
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
    // which now meets its answer. A cut walk that meets at the limit a cut that is still to come waits for it in the
    // same way, so an entry is answered only once all that it reaches is; only an entry whose own walk waits below it
    // is met unanswered, which is a cycle longer than the limit. An entry is taken up once, so such a cycle ends; a
    // loop below it leaves its answer unsettled, so the walk that meets it at the limit again takes the answer that
    // it gave.
    Answer TakeUpCutWalks(CutWalk first, Answer answer)
    {
        struct Waiting
        {
            CutWalk walk;
            std::vector<CutWalk> cuts; ///< still to be walked before it
        };
        const auto cutsStillToCome = [this] {
            std::vector<CutWalk> cuts;
            for (CutWalk& cut : std::exchange(m_cutOff, {}))
                if (!m_takenUp.contains(cut.entry.Id()))
                    cuts.push_back(std::move(cut));
            return cuts;
        };
        const bool isRootTakenUp = m_takenUp.contains(first.entry.Id());
        if (!isRootTakenUp)
            m_takenUp.insert(first.entry.Id(), std::nullopt);
        std::vector<Waiting> waiting;
        waiting.push_back({std::move(first), cutsStillToCome()});
        for (;;) {
            Waiting& top = waiting.back();
            if (!top.cuts.empty()) {
                CutWalk cut = std::move(top.cuts.back());
                top.cuts.pop_back();
                if (m_takenUp.contains(cut.entry.Id()))
                    continue;
                m_takenUp.insert(cut.entry.Id(), std::nullopt);
                answer = WalkOnce(cut.entry, cut.walk);
                m_provisional.clear();
                if (std::vector<CutWalk> further = cutsStillToCome(); !further.empty())
                    waiting.push_back({std::move(cut), std::move(further)});
                else
                    m_takenUp[cut.entry.Id()] = answer;
                continue;
            }
            answer = WalkOnce(top.walk.entry, top.walk.walk);
            m_provisional.clear();
            if (std::vector<CutWalk> further = cutsStillToCome(); !further.empty()) {
                top.cuts = std::move(further);
                continue;
            }
            if (waiting.size() > 1 || !isRootTakenUp)
                m_takenUp[top.walk.entry.Id()] = answer;
            waiting.pop_back();
            if (waiting.empty())
                return answer;
        }
    }

    QHash<const void*, Answer> m_settled;
    // An answer with a cut below it depends on where the walk began, so it holds for that walk only.
    QHash<const void*, Answer> m_provisional;
    std::vector<CutWalk> m_cutOff;
    /// Each entry whose walk was made from it, with what that walk answered once all that it reached was answered.
    QHash<const void*, std::optional<Answer>> m_takenUp;
    int m_depth = 0;
    qsizetype m_cuts = 0;
    bool m_reachedDepthLimit = false;
};
