// The text type of host and plug-in, and the conversions between it, numbers and file contents.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

using CString = QString;
using namespace Qt::StringLiterals;

namespace toolkit {

/// Reads bytes as UTF-8 (dropping a byte-order mark) when they are valid UTF-8, and as GB18030 otherwise.
CString DecodeText(QByteArrayView bytes);
bool IsValidUtf8(QByteArrayView bytes);

/// GB18030 is the "ANSI" encoding of the files that we share with Chinese Windows programs.
CString FromAnsi(QByteArrayView bytes);
QByteArray ToAnsi(QStringView text);

/// The finite number that the whole text (blanks aside) spells.
std::optional<double> ParseNumber(QStringView text);

/// A new GUID, without braces.
CString NewGuid();

namespace CStringToolkit {

/// Keeps blank pieces; an empty text has no piece.
QStringList SplitString(const CString& text, const CString& separator);

/// The number that the text begins with, after any blanks; 0 when there is none. An integer saturates.
int StrToIntW(QStringView text);
double StrToDouble(QStringView text);

/// The shortest plain decimal form of 15 significant digits, which hides binary noise: 12.966 * 3 is "38.898".
CString DblToStr(double value);

} // namespace CStringToolkit
} // namespace toolkit
