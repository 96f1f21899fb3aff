// The editor of an angle in degrees, minutes and seconds: "30°05′00″". Any marks between the three numbers will do, and
// decimal degrees ("30.0833") are taken too.
#pragma once

#include "host/toolkit/text.h"

#include <QLineEdit>

#include <optional>

class CAngleEdit : public QLineEdit
{
public:
    explicit CAngleEdit(const CString& text, QWidget* parent = nullptr);

    /// The angle in its own form; nothing while the text is no angle.
    std::optional<CString> GetAngleText() const;

    /// In degrees. Minutes and seconds are below 60, and the angle within a full turn either way.
    static std::optional<double> ParseAngle(QStringView text);
    /// Rounded to the second.
    static CString FormatAngle(double degrees);
};
