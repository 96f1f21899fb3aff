/*
 * Finds keys by full name or by stem, index and suffix, ignoring case, and reads placement texts
 * into matrices whose offsets are in metres.
 */
#include "host/gim/parser/entry_keys.h"

namespace qmr::gim {

CString ValueOf(const std::vector<KeyValue>& pairs, QStringView key)
{
    for (const KeyValue& pair : pairs | std::views::reverse)
        if (pair.key.size() == key.size() && key.compare(pair.key, Qt::CaseInsensitive) == 0)
            return pair.value;
    return {};
}

std::optional<int> IndexOf(QStringView key, QStringView stem, QStringView suffix)
{
    // "STRING12.GPOINT" leaves 15 - 6 - 7 = 2 digits. A result of 0 or less must be refused first,
    // since key[stem.size()] could then lie past the end. The digit test also keeps out signs,
    // which toInt would accept.
    const qsizetype digits = key.size() - stem.size() - suffix.size();
    if (digits <= 0 || !key[stem.size()].isDigit() || !key.startsWith(stem, Qt::CaseInsensitive) ||
        !key.endsWith(suffix, Qt::CaseInsensitive))
        return {};
    bool isNumber = false;
    const int index = key.sliced(stem.size(), digits).toInt(&isNumber);
    return isNumber ? std::optional(index) : std::nullopt;
}

std::map<int, CString> ListOf(const std::vector<KeyValue>& pairs, const CString& stem, QStringView suffix)
{
    std::map<int, CString> values;
    for (const KeyValue& pair : pairs)
        if (const auto index = IndexOf(pair.key, stem, suffix))
            values[*index] = pair.value;
    if (values.empty())
        return values;
    // The count bounds the index, not the number of entries: 2 keeps X0 and X1 and drops X2.
    if (const CString count = ValueOf(pairs, stem + u"S.NUM"_s); !count.isEmpty())
        values.erase(values.lower_bound(toolkit::CStringToolkit::StrToIntW(count)), values.end());
    return values;
}

std::optional<osg::Matrixd> ReadPlacement(QStringView text, LengthUnit unit)
{
    if (text.isEmpty())
        return osg::Matrixd();
    auto matrix = ReadMatrix(text);
    constexpr double kLongestOffset = 500;
    // With MetreIfPlausible, an offset of 499 stays as it is and 500 becomes 0.5.
    if (matrix && (unit == LengthUnit::Millimetre || matrix->getTrans().length() >= kLongestOffset))
        matrix->setTrans(matrix->getTrans() / 1000);
    return matrix;
}

} // namespace qmr::gim
