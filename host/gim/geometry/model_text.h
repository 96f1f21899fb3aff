// Reading model files, which are large and almost all numbers, straight from their bytes.
#pragma once

#include <osg/Matrixd>

#include <optional>
#include <string_view>
#include <vector>

namespace qmr::gim {

/// No model is this large, in any unit; exporters have been seen to write 1e14.
inline constexpr double kLargestCoordinate = 1e9;

std::string_view Trimmed(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Takes the text up to the separator, trimmed, off the front of `rest`.
std::string_view TakeField(std::string_view& rest, char separator);

/// The number that the text begins with; nothing when there is none, or when it is out of all proportion.
std::optional<double> LeadingNumber(std::string_view text);

/// All numbers in the text, whatever separates them.
std::vector<double> NumbersIn(std::string_view text);
std::vector<osg::Vec3d> PointsIn(std::string_view text);

/// The identity for a blank text; nothing unless it is 16 numbers that make a usable placement.
std::optional<osg::Matrixd> ParsePlacement(std::string_view text);

/// False for a matrix that flattens its solid, or flings it far away.
bool IsUsablePlacement(const osg::Matrixd& matrix);

/// The value of the first line `key=value`, with the key in exactly that case; empty when there is none.
std::string_view ValueOf(std::string_view text, std::string_view key);

} // namespace qmr::gim
