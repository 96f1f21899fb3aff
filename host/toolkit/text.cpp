/*
 * Converts between the program's text type, raw bytes and numbers. File contents go through
 * DecodeText, which picks UTF-8 or GB18030 by testing the bytes. The number readers share one
 * clean-up step and std::from_chars, and differ in what they do with trailing characters and with
 * values that don't fit.
 */
#include "host/toolkit/text.h"

#include <QLocale>
#include <QStringConverter>
#include <QUuid>

#include <charconv>
#include <climits>
#include <cmath>

namespace toolkit {
namespace {

constexpr char kAnsiEncoding[] = "GB18030";
constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

// std::from_chars takes neither blanks nor a plus sign.
QByteArray NumberText(QStringView text)
{
    // Blanks go first, so that a plus sign after them is found. Characters outside Latin-1 become
    // "?", which ends a number: "12米" reads as "12?", which ParseNumber rejects and StrToIntW
    // takes as 12.
    text = text.trimmed();
    return (text.startsWith(u'+') ? text.mid(1) : text).toLatin1();
}

} // namespace

bool IsValidUtf8(QByteArrayView bytes)
{
    return bytes.isValidUtf8();
}

CString DecodeText(QByteArrayView bytes)
{
    // The mark goes before the test, so bytes behind it that are not valid UTF-8 are still read as
    // GB18030.
    if (bytes.startsWith(kByteOrderMark))
        bytes = bytes.sliced(kByteOrderMark.size());
    return IsValidUtf8(bytes) ? CString::fromUtf8(bytes) : FromAnsi(bytes);
}

CString FromAnsi(QByteArrayView bytes)
{
    return QStringDecoder(kAnsiEncoding, QStringConverter::Flag::Stateless).decode(bytes);
}

QByteArray ToAnsi(QStringView text)
{
    return QStringEncoder(kAnsiEncoding, QStringConverter::Flag::Stateless).encode(text);
}

std::optional<double> ParseNumber(QStringView text)
{
    const QByteArray digits = NumberText(text);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // "12abc" fails because the end is not reached, and "inf" because from_chars accepts it as a
    // number. An empty text is an error already.
    if (error != std::errc() || end != digits.end() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

CString NewGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

namespace CStringToolkit {

QStringList SplitString(const CString& text, const CString& separator)
{
    // Splitting an empty text would give one empty piece instead of none.
    return text.isEmpty() ? QStringList() : text.split(separator);
}

int StrToIntW(QStringView text)
{
    const QByteArray digits = NumberText(text);
    int value = 0;
    // from_chars leaves the value alone when it fails, so a text without a number stays 0. An
    // overflow has to be told apart here: "-99999999999" gives INT_MIN.
    if (std::from_chars(digits.begin(), digits.end(), value).ec == std::errc::result_out_of_range)
        return digits.startsWith('-') ? INT_MIN : INT_MAX;
    return value;
}

double StrToDouble(QStringView text)
{
    const QByteArray digits = NumberText(text);
    double value = 0;
    // The error is not needed: "2.5mm" gives 2.5, and "1e999" leaves the 0 in place.
    std::from_chars(digits.begin(), digits.end(), value);
    return std::isfinite(value) ? value : 0;
}

CString DblToStr(double value)
{
    // 0.1 + 0.2 is 0.30000000000000004; 15 digits make it 0.3, whose shortest form is "0.3". The
    // format 'f' keeps exponents out, and the test for zero turns -0 into "0".
    const double rounded = CString::number(value, 'g', 15).toDouble();
    return rounded == 0 ? u"0"_s : CString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

} // namespace CStringToolkit
} // namespace toolkit
