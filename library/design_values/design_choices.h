// The design values of a substation, and what is usual for them at each voltage level.
#pragma once

#include "host/toolkit/text.h"

/// Keys of the station's base family.
namespace design_key {
inline const CString kVoltage = u"电压等级"_s;

inline const CString kHighLines = u"高压侧出线规模"_s;
inline const CString kMediumLines = u"中压侧出线规模"_s;
inline const CString kLowLines = u"低压侧出线规模"_s;
inline const CString kLowReactors = u"低压电抗器规模"_s;
inline const CString kLowCapacitors = u"低压电容器规模"_s;
inline const CString kSvc = u"svc规模"_s;
inline const CString kTransformers = u"主变压器规模"_s;
inline const CString kHighReactors = u"高压并联电抗器规模"_s;

inline const CString kHighWiring = u"高压侧配电装置接线形式"_s;
inline const CString kMediumWiring = u"中压侧配电装置接线形式"_s;
inline const CString kLowWiring = u"低压侧配电装置接线形式"_s;
inline const CString kHighLayout = u"高压侧配电装置布置形式"_s;
inline const CString kMediumLayout = u"中压侧配电装置布置形式"_s;
inline const CString kLowLayout = u"低压侧配电装置布置形式"_s;
} // namespace design_key

/// A level has choices of its own only when it is spelt exactly like "220kV"; all others share one set.
QStringList GetDesignChoices(const CString& voltageLevel, const CString& key);
