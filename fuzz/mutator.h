// Damages inputs at random, in the ways that break readers of text and of binary records.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

class Mutator
{
public:
    explicit Mutator(quint32 seed) : m_random(seed) {}

    /// From 0 to below `count`; 0 when there is no such number.
    qsizetype Below(qsizetype count) { return count > 0 ? m_random.bounded(qint64(count)) : 0; }

    template <class Range>
    auto& OneOf(Range& range)
    {
        return *std::next(std::begin(range), Below(std::ssize(range)));
    }

    /// A few changes. Pieces of `donor` bring in keys and names that mean something to the reader.
    QByteArray Damaged(QByteArray bytes, const QByteArray& donor);

private:
    struct Span
    {
        qsizetype start;
        qsizetype size;
    };

    Span AnySpan(const QByteArray& bytes);
    /// A run of characters between separators, or a whole line.
    Span AnyToken(const QByteArray& bytes, QByteArrayView separators);
    void Change(QByteArray& bytes, const QByteArray& donor);

    QRandomGenerator m_random;
};
