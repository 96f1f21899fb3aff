/*
 * Applies one to four random changes to a copy of the input. Each picks its place in the bytes as
 * they are by then, so damage can pile up. Empty input or donor works too: Below(0) is 0, spans
 * have size 0, and a piece of an empty donor turns a replacement into a deletion.
 */
#include "fuzz/mutator.h"

namespace {

constexpr QByteArrayView kWordSeparators = "=,;:\"'<>()[]{} \r\n";

const QByteArray kAwkwardWords[] = {
    "",     "0",      "-1",    "1",    "2",   "255",  "65536", "2000000000", "-2147483648", "99999999999999999999",
    "1e14", "1e-300", "1e308", "1e39", "nan", "inf",  "-0",    "0.0000001",  "../x",        "project.cbm",
    "null", "true",   "[]",    "{}",   "#1",  "\xFF", "电力",
};

} // namespace

QByteArray Mutator::Damaged(QByteArray bytes, const QByteArray& donor)
{
    for (qsizetype changes = 1 + Below(4); changes > 0; --changes)
        Change(bytes, donor);
    return bytes;
}

Mutator::Span Mutator::AnySpan(const QByteArray& bytes)
{
    const qsizetype start = Below(bytes.size());
    return {start, std::min(1 + Below(64), bytes.size() - start)};
}

Mutator::Span Mutator::AnyToken(const QByteArray& bytes, QByteArrayView separators)
{
    // In `a=12;` a start at 3 widens to {2, 2}, the `12`. A start on a separator gives the token
    // before it, possibly empty.
    qsizetype start = Below(bytes.size());
    qsizetype end = start;
    while (start > 0 && !separators.contains(bytes[start - 1]))
        --start;
    while (end < bytes.size() && !separators.contains(bytes[end]))
        ++end;
    return {start, end - start};
}

void Mutator::Change(QByteArray& bytes, const QByteArray& donor)
{
    const auto put = [&](Span span, const QByteArray& text) { bytes.replace(span.start, span.size, text); };
    const auto piece = [](const QByteArray& source, Span span) { return source.mid(span.start, span.size); };
    const Span span = AnySpan(bytes);
    switch (Below(10)) {
    case 0:
        return put({span.start, std::min<qsizetype>(span.size, 1)}, QByteArray(1, char(Below(256))));
    case 1: {
        const qsizetype size = std::min(span.size, qsizetype(2) << Below(2));
        // The literal's closing zero counts as an element, so runs of zero bytes occur too.
        return put({span.start, size}, QByteArray(size, OneOf("\x7F\x80\xFF")));
    }
    case 2:
        // Repeats 2 to 51 times, which makes up to 3264 bytes from a span of 64.
        return put(span, Below(2) ? QByteArray() : piece(bytes, span).repeated(2 + Below(50)));
    case 3:
        return Below(4) ? put(AnyToken(bytes, "\n"), {}) : bytes.truncate(span.start);
    case 4:
        return put(AnyToken(bytes, "\n"), piece(donor, AnyToken(donor, "\n")));
    case 5:
        return put(AnyToken(bytes, kWordSeparators), piece(donor, AnyToken(donor, kWordSeparators)));
    case 6:
        return put(AnyToken(bytes, kWordSeparators), piece(bytes, AnyToken(bytes, kWordSeparators)));
    // Takes 7, 8 and 9, so about three changes in ten put in an awkward word.
    default:
        return put(AnyToken(bytes, kWordSeparators), OneOf(kAwkwardWords));
    }
}
