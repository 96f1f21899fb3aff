/*
 * Computes what is dug for each row and keeps the texts by which rows are compared and merged.
 * SetPlanSize supplies length, width and kind of excavation, and SetUsualParameters the slope and
 * working face. The computed depth must be set as well before RecomputeQuantities derives volume
 * and total. Lengths are in millimetres and volumes in cubic metres.
 */
#include "terrain/earthwork/quantities.h"

#include <cmath>

using namespace earthwork_key;
using toolkit::Failure;

namespace {

const CString kTrench = u"挖沟槽"_s;

/// In millimetres.
struct Excavation
{
    double length;
    double width;
    double depth;
    double workingFace;
    double slope;
};

// The cross-section times the length; the ends get neither slope nor working face. A trench 1000
// wide, 2000 deep and 4000 long, with a working face of 150 and a slope of 0.5, gives 2300 × 2000
// / 1e6 = 4.6 m², times 4 m = 18.4 m³.
double TrenchVolume(const Excavation& dug)
{
    return (dug.width + 2 * dug.workingFace + dug.slope * dug.depth) * dug.depth / 1e6 * dug.length / 1e3;
}

double PitVolume(const Excavation& dug)
{
    const auto areaAt = [&](double height) {
        const double widening = 2 * dug.workingFace + 2 * dug.slope * height;
        return (dug.length + widening) * (dug.width + widening);
    };
    // Simpson's rule, which is exact here because the area is quadratic in the height. For a plan
    // of 2000 × 2000, depth 2000, working face 150 and slope 0.5, the areas are 5.29, 10.89 and
    // 18.49 m², which gives 22.447 m³.
    return dug.depth / 6 * (areaAt(0) + 4 * areaAt(dug.depth / 2) + areaAt(dug.depth)) / 1e9;
}

CString ExcavationKind(double length, double width)
{
    // Both limits matter at equality: 3000 × 9000 is no trench and, at 27 m², becomes the large
    // excavation, while 4000 × 5000 is exactly 20 m² and still a pit.
    if (width <= 3'000 && length > 3 * width)
        return kTrench;
    return width * length <= 20e6 ? u"挖基坑"_s : u"大开挖"_s;
}

void UpdateTotal(KNode& row)
{
    SetNumber(row, kTotal, GetNumber(row, kVolume) * GetNumber(row, kCount));
}

} // namespace

double GetNumber(const KNode& row, const CString& key)
{
    return toolkit::CStringToolkit::StrToDouble(row.GetText(key));
}

void SetNumber(KNode& row, const CString& key, double value)
{
    row.SetData(key, toolkit::CStringToolkit::DblToStr(value));
}

double FloatRound(double value, int decimals)
{
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
}

CString JoinTexts(const KNode& row, const QStringList& keys)
{
    QStringList texts;
    for (const CString& key : keys)
        texts.append(row.GetText(key));
    return texts.join(u", "_s);
}

CString BuildPitKey(const KNode& row)
{
    // The count stays out, so changing it does not call for another pit.
    return JoinTexts(row, {kModel, kCategory, kDepth, kSoil, kExcavation, kSize, kSlope, kWorkingFace});
}

void SetPlanSize(KNode& row, const osg::BoundingBox& model)
{
    // In whole millimetres, or the noise of the vertices would decide the kind of a foundation that lies on a limit.
    const double length = std::round((model.xMax() - model.xMin()) * kMillimetresPerMetre);
    const double width = std::round((model.yMax() - model.yMin()) * kMillimetresPerMetre);
    const auto metres = [](double millimetres) { return CString::number(millimetres / kMillimetresPerMetre, 'f', 3); };
    row.SetData(kLength, length);
    row.SetData(kWidth, width);
    row.SetData(kSize, u"长：%1,宽：%2"_s.arg(metres(length), metres(width)));
    row.SetData(kExcavation, ExcavationKind(length, width));
    SetNumber(row, kCount, 1);
}

void SetUsualParameters(KNode& row, const CString& soil)
{
    row.SetData(kSoil, soil.isEmpty() ? u"普土"_s : soil);
    SetNumber(row, kSlope, 0);
    SetNumber(row, kWorkingFace, 150);
}

void RecomputeQuantities(KNode& row)
{
    const Excavation dug{.length = row.GetData(kLength).ToDouble(),
                         .width = row.GetData(kWidth).ToDouble(),
                         .depth = row.GetData(kComputedDepth).ToDouble(),
                         .workingFace = GetNumber(row, kWorkingFace),
                         .slope = GetNumber(row, kSlope)};
    // The volume is rounded before the total is formed, so the total equals the shown volume times
    // the count.
    SetNumber(row, kVolume, FloatRound(row.GetText(kExcavation) == kTrench ? TrenchVolume(dug) : PitVolume(dug), 3));
    UpdateTotal(row);
}

bool IsComplete(const KNode& row)
{
    // Slope and working face are tested as texts, because an entered 0 is a valid value and
    // differs from an empty cell.
    return !row.GetText(kWorkingFace).isEmpty() && !row.GetText(kSlope).isEmpty() &&
           std::abs(row.GetData(kComputedDepth).ToDouble()) >= 1e-4;
}

toolkit::Status ValidateCell(const CString& key, const CString& text)
{
    const double value = toolkit::CStringToolkit::StrToDouble(text);
    const bool isNotNegative = toolkit::ParseNumber(text) && value >= 0;
    if (key == kSoil && text.isEmpty())
        return Failure{u"不允许为空！"_s};
    if ((key == kDepth || key == kCount) && std::abs(value) < 0.01)
        return Failure{};
    if (key == kWorkingFace && !(isNotNegative && std::abs(value - std::round(value)) < 1e-4))
        return Failure{u"请输入≥0的整数！"_s};
    if (key == kSlope && !isNotNegative)
        return Failure{u"请输入≥0的数！"_s};
    return {};
}

std::vector<std::unique_ptr<KNode>> SummariseByKey(const KNode& root)
{
    std::vector<std::unique_ptr<KNode>> summary;
    QHash<CString, KNode*> byKey;
    for (const KNode* row : root.GetNodeList()) {
        // The reference is to the hash's own slot, so assigning it below registers the key. Counts
        // 2 and 3 at 4.5 m³ become one line with 5 and 22.5.
        if (KNode*& first = byKey[row->GetText(kKey)]; first) {
            SetNumber(*first, kCount, GetNumber(*first, kCount) + GetNumber(*row, kCount));
            UpdateTotal(*first);
        } else {
            first = summary.emplace_back(row->Clone()).get();
        }
    }
    return summary;
}
