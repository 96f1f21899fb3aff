// Finding single keys and numbered lists among the keys of an entry, in any case.
#pragma once

#include "host/gim/package/entry_text.h"

namespace qmr::gim {

/// The last value of the key; empty when absent.
CString ValueOf(const std::vector<KeyValue>& pairs, QStringView key);

/// 12 for "STRING12.GPOINT" with the stem "STRING" and the suffix ".GPOINT".
std::optional<int> IndexOf(QStringView key, QStringView stem, QStringView suffix = {});

/// The values of "X0", "X1"… by index, as far as "XS.NUM" allows. Only keys that are there are visited, so a wild
/// count costs nothing.
std::map<int, CString> ListOf(const std::vector<KeyValue>& pairs, const CString& stem, QStringView suffix = {});

enum class LengthUnit {
    Millimetre,
    /// Where a line should give metres, some exporters give millimetres; no real offset reaches 500 m.
    MetreIfPlausible,
};

/// A matrix with its translation in metres. An empty text is the identity; a malformed one is nothing.
std::optional<osg::Matrixd> ReadPlacement(QStringView text, LengthUnit unit);

} // namespace qmr::gim
