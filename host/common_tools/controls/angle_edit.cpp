#include "host/common_tools/controls/angle_edit.h"

#include <QRegularExpressionValidator>

#include <cmath>

CAngleEdit::CAngleEdit(const CString& text, QWidget* parent) : QLineEdit(text, parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(u"[-+]?[0-9.°′″'\" 度分秒]*"_s), this));
}

std::optional<CString> CAngleEdit::GetAngleText() const
{
    const std::optional<double> degrees = ParseAngle(text());
    return degrees ? std::optional(FormatAngle(*degrees)) : std::nullopt;
}

std::optional<double> CAngleEdit::ParseAngle(QStringView text)
{
    static const QRegularExpression kAngle(
        u"^\\s*([-+]?)(\\d+(?:\\.\\d+)?)(?:[^\\d.]+(\\d+(?:\\.\\d+)?)(?:[^\\d.]+(\\d+(?:\\.\\d+)?))?)?[^\\d.]*$"_s);
    const QRegularExpressionMatch match = kAngle.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const double degrees = match.captured(2).toDouble();
    const double minutes = match.captured(3).toDouble();
    const double seconds = match.captured(4).toDouble();
    const bool hasMinutes = match.hasCaptured(3);
    if (minutes >= 60 || seconds >= 60 || (hasMinutes && degrees != std::floor(degrees)) ||
        (match.hasCaptured(4) && minutes != std::floor(minutes)))
        return std::nullopt;
    const double angle = degrees + minutes / 60 + seconds / 3600;
    if (angle > 360)
        return std::nullopt;
    return match.captured(1) == u"-" ? -angle : angle;
}

CString CAngleEdit::FormatAngle(double degrees)
{
    const qint64 totalSeconds = std::llround(std::abs(degrees) * 3600);
    return u"%1%2°%3′%4″"_s.arg(degrees < 0 && totalSeconds > 0 ? u"-"_s : CString())
        .arg(totalSeconds / 3600)
        .arg(totalSeconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(totalSeconds % 60, 2, 10, QChar(u'0'));
}
