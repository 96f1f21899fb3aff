// The colour standard of substation devices, and how a model's colour is compared with a standard one.
#pragma once

#include "host/toolkit/text.h"

/// The one device class whose colour depends on its phase.
inline const CString kFlexibleConductorClass = u"FlexibleCircuitConductor"_s;

struct PartColor
{
    CString part;     ///< as shown, such as "设备本体"
    CString standard; ///< such as "棕色, 8011, 091, 058, 041"
};

/// Nothing when the standard does not cover the device.
std::optional<PartColor> FindPartColor(const CString& className, const CString& modelName, const CString& phase);

/// Turns "091,058,041" into R="91",G="58",B="41", and anything but three fields into the empty text.
CString ToRgbForm(const CString& color);

/// Compares the three components of a PartColor's standard with those of a text in RGB form, by value.
bool MatchStandardColor(const CString& standard, const CString& rgbForm);

/// Compares "255,96,96" with a colour of an assembly, by value. A fourth number is opacity and does not count.
bool MatchLineColor(const CString& standard, const CString& color);
