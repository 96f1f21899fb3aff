// The rows of an earthwork list, each for one kind of foundation, and the volumes that are dug for them.
#pragma once

#include "host/data_model/k_node.h"

#include <osg/BoundingBox>

namespace earthwork_key {
inline const CString kModel = u"型号"_s;
inline const CString kCategory = u"类型"_s;
inline const CString kConcrete = u"混凝土体积"_s;
inline const CString kWallConcrete = u"护壁混凝土体积"_s;
inline const CString kDepth = u"埋深"_s;             ///< as it is shown: mm for a line, m for a substation
inline const CString kComputedDepth = u"计算埋深"_s; ///< mm
inline const CString kLength = u"长"_s;              ///< mm
inline const CString kWidth = u"宽"_s;               ///< mm
inline const CString kSize = u"尺寸"_s;
inline const CString kSoil = u"土质类型"_s;
inline const CString kSlope = u"放坡系数"_s;
inline const CString kWorkingFace = u"工作面"_s; ///< mm
inline const CString kExcavation = u"开挖方式"_s;
inline const CString kCount = u"数量"_s;
inline const CString kVolume = u"单基工程量"_s; ///< m³
inline const CString kTotal = u"总工程量"_s;
inline const CString kKey = u"关键字"_s; ///< equal for rows that may be merged
} // namespace earthwork_key

inline constexpr double kMillimetresPerMetre = 1000;

/// The number that a row's text begins with.
double GetNumber(const KNode& row, const CString& key);
void SetNumber(KNode& row, const CString& key, double value);
double FloatRound(double value, int decimals);

/// The row's texts under the keys, as one text.
CString JoinTexts(const KNode& row, const QStringList& keys);
/// Equal for rows whose pits have the same shape.
CString BuildPitKey(const KNode& row);

/// Makes the row that of one foundation with the plan of the model's box, in metres, which decides how it is dug.
void SetPlanSize(KNode& row, const osg::BoundingBox& model);
/// Upright walls and the usual room to work; ordinary soil unless another is named.
void SetUsualParameters(KNode& row, const CString& soil = {});

/// The volume of one foundation's excavation, and of all.
void RecomputeQuantities(KNode& row);
/// Whether the row has all that its volume and its pit need.
bool IsComplete(const KNode& row);

/// Why a new text is refused; the reason is empty when the user need not be told.
toolkit::Status ValidateCell(const CString& key, const CString& text);

/// Copies of the rows, with those of one key folded into the first.
std::vector<std::unique_ptr<KNode>> SummariseByKey(const KNode& root);
