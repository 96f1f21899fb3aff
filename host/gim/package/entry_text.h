// The text formats inside a GIM package: KEY=VALUE entries, families, matrices and geographic placements.
#pragma once

#include "host/data_model/fam_node.h"
#include "host/gim/package/key_value_table.h"

#include <map>
#include <vector>

using KeyValueMap = std::map<CString, CString>;

enum class FamKeys { English, Chinese };

namespace qmr::gim {

struct KeyValue
{
    CString key;
    CString value;
};

/// The trimmed pairs in the order of the file; comments and other lines are left out.
std::vector<KeyValue> ReadKeyValues(QByteArrayView bytes);

/// An attribute that has only one name answers to it in both languages.
QList<FamDatum> ReadFamily(QByteArrayView bytes);

/// The same two, for looking keys up.
KeyValueTable ReadKeyValueTable(QByteArrayView bytes);
KeyValueTable ReadFamilyTable(QByteArrayView bytes, FamKeys keys);

/// The family's text with one attribute changed or appended. Its other lines and its encoding stay as they are.
QByteArray WithFamilyValue(const QByteArray& bytes, const FamDatum& datum);

/// Sixteen finite numbers, as they stand.
std::optional<osg::Matrixd> ReadMatrix(QStringView text);

/// "latitude,longitude,height,angle"; missing numbers are 0.
struct Blha
{
    osg::Vec3d position; ///< longitude, latitude, height
    double angle = 0;    ///< degrees, counter-clockwise
};
Blha ReadBlha(QStringView text);

} // namespace qmr::gim
