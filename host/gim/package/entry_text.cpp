/*
 * Turns the decoded text of package entries into pairs, family attributes, matrices and
 * placements, and writes one family attribute back. Text is cut at "\n" alone, so the "\r" of a
 * Windows line end goes only when SplitPair trims. Pairs and family lines both pass through
 * SplitPair, which gives views into the line; the list readers copy them into strings, while the
 * table readers let KeyValueTable keep the text. WithFamilyValue finds its line with the same
 * splitter as ReadFamily, so a datum has to carry the names as ReadFamily gave them.
 */
#include "host/gim/package/entry_text.h"

#include <QStringTokenizer>

namespace qmr::gim {
namespace {

using Pair = KeyValueTable::Pair;

// Cuts at the first "=", so "A=B=C" gives "A" and "B=C". The key may come out empty, as in "=5";
// SplitFamilyLine relies on that, and the other readers drop such pairs themselves.
std::optional<Pair> SplitPair(QStringView line)
{
    line = line.trimmed();
    const qsizetype sign = line.indexOf(u'=');
    if (sign < 0 || line.startsWith(u"//"))
        return {};
    return Pair{line.first(sign).trimmed(), line.sliced(sign + 1).trimmed()};
}

bool IsAscii(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

struct FamilyLine
{
    QStringView name;
    QStringView english;
    QStringView value;
};

std::optional<FamilyLine> SplitFamilyLine(QStringView line)
{
    const auto outer = SplitPair(line);
    if (!outer)
        return {};
    // "A=B=5" splits again into B and 5. "A=5" has no second sign, so the outer pair stands in and
    // A serves as both names. With "=B=5" or "A==5" the one name that is there fills the empty
    // place.
    const Pair inner = SplitPair(outer->value).value_or(Pair{outer->key, outer->value});
    QStringView english = outer->key.isEmpty() ? inner.key : outer->key;
    QStringView name = inner.key.isEmpty() ? english : inner.key;
    if (name.isEmpty())
        return {};
    // Some lines put the names the other way round: "电压=U=10" is read with 电压 as the name and U as
    // the English one. Two names of the same kind keep their order.
    if (IsAscii(name) && !IsAscii(english))
        std::swap(name, english);
    return FamilyLine{name, english, inner.value};
}

/// Gives the line the datum's value, and its full three parts, so that a "=" in the value is read back.
CString Rewritten(QStringView line, const FamDatum& datum)
{
    // A line break inside the value would split the attribute into two lines when it is read back.
    const CString value = CString(datum.value).replace(u'\r', u' ').replace(u'\n', u' ');
    const qsizetype first = line.indexOf(u'=');
    const qsizetype second = line.indexOf(u'=', first + 1);
    // A line with two signs keeps its own text up to the second one, spacing and order of names
    // included. "A=5" given the value "x=y" becomes "A=A=x=y"; as "A=x=y" it would be read as the
    // names A and x.
    const CString names = second < 0 ? datum.english + u'=' + datum.name : line.first(second).toString();
    return names + u'=' + value + (line.endsWith(u'\r') ? u"\r"_s : CString());
}

KeyValueTable ReadTable(QByteArrayView bytes, std::invocable<QStringView> auto splitLine)
{
    return KeyValueTable::FromLines(toolkit::DecodeText(bytes), [&](QStringView line) -> std::optional<Pair> {
        if (const std::optional<Pair> pair = splitLine(line); pair && !pair->key.isEmpty())
            return pair;
        return {};
    });
}

} // namespace

std::vector<KeyValue> ReadKeyValues(QByteArrayView bytes)
{
    const CString text = toolkit::DecodeText(bytes);
    std::vector<KeyValue> pairs;
    // One more than the line breaks is the most pairs there can be, as each line gives at most
    // one.
    pairs.reserve(size_t(text.count(u'\n')) + 1);
    for (const QStringView line : qTokenize(text, u'\n'))
        if (const auto pair = SplitPair(line); pair && !pair->key.isEmpty())
            pairs.push_back({pair->key.toString(), pair->value.toString()});
    return pairs;
}

QList<FamDatum> ReadFamily(QByteArrayView bytes)
{
    const CString text = toolkit::DecodeText(bytes);
    QList<FamDatum> data;
    for (const QStringView line : qTokenize(text, u'\n'))
        if (const auto parts = SplitFamilyLine(line))
            data.append({parts->name.toString(), parts->english.toString(), parts->value.toString()});
    return data;
}

KeyValueTable ReadKeyValueTable(QByteArrayView bytes)
{
    return ReadTable(bytes, SplitPair);
}

KeyValueTable ReadFamilyTable(QByteArrayView bytes, FamKeys keys)
{
    return ReadTable(bytes, [keys](QStringView line) -> std::optional<Pair> {
        const auto parts = SplitFamilyLine(line);
        if (!parts)
            return {};
        return Pair{keys == FamKeys::English ? parts->english : parts->name, parts->value};
    });
}

QByteArray WithFamilyValue(const QByteArray& bytes, const FamDatum& datum)
{
    QStringList lines = toolkit::DecodeText(bytes).split(u'\n');
    bool found = false;
    // Each line with both names is changed, not just the first, so repeated attributes agree
    // whichever of them a reader takes.
    for (CString& line : lines) {
        const auto parts = SplitFamilyLine(line);
        if (parts && parts->name == datum.name && parts->english == datum.english) {
            // The parts are views into the line, so they must not be used once it is assigned.
            line = Rewritten(line, datum);
            found = true;
        }
    }

    CString text = lines.join(u'\n');
    if (!found) {
        const CString lineEnd = bytes.contains("\r\n") ? u"\r\n"_s : u"\n"_s;
        // An empty last line means that the text is empty or already ends in a line break;
        // otherwise one is added first, or the new attribute would run on from the last line.
        text += (lines.last().isEmpty() ? CString() : lineEnd) + Rewritten({}, datum) + lineEnd;
    }
    // The original bytes decide the encoding, not the new text: bytes that are not UTF-8 are
    // written back as ANSI.
    if (!toolkit::IsValidUtf8(bytes))
        return toolkit::ToAnsi(text);
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    return bytes.startsWith(byteOrderMark) ? byteOrderMark + text.toUtf8() : text.toUtf8();
}

std::optional<osg::Matrixd> ReadMatrix(QStringView text)
{
    osg::Matrixd matrix;
    int count = 0;
    for (const QStringView piece : qTokenize(text.trimmed(), u',', Qt::SkipEmptyParts)) {
        const auto number = toolkit::ParseNumber(piece);
        // The count is checked before the write, so a seventeenth number gives no matrix instead
        // of running past the end of its storage.
        if (!number || count == 16)
            return {};
        // Numbers are stored in the order they are read, which in OSG's layout makes the 13th to
        // 15th the translation.
        matrix.ptr()[count++] = *number;
    }
    return count == 16 ? std::optional(matrix) : std::nullopt;
}

Blha ReadBlha(QStringView text)
{
    const QList<QStringView> pieces = text.split(u',');
    const auto number = [&](int index) { return toolkit::CStringToolkit::StrToDouble(pieces.value(index)); };
    // The text has latitude first and the position longitude first: "30,120,50,90" gives (120, 30,
    // 50) and the angle 90.
    return {{number(1), number(0), number(2)}, number(3)};
}

} // namespace qmr::gim
