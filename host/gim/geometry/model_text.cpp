/*
 * Cuts model text into fields and numbers without copying it: the string views returned point into
 * the caller's text, which must outlive them. TakeField is the basis for walking through lines and
 * the fields within them, and Trimmed cleans what it yields. The number readers filter out values
 * that are unusable as coordinates, except NumbersIn, whose callers check the range themselves.
 */
#include "host/gim/geometry/model_text.h"

#include <algorithm>
#include <charconv>

namespace qmr::gim {

std::string_view Trimmed(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // Compared as unsigned, or the bytes of non-ASCII letters would be negative and count as
    // blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view TakeField(std::string_view& rest, char separator)
{
    // Without a separator the field is the whole rest, and `rest` becomes empty, which ends the
    // callers' loops.
    const size_t end = std::min(rest.find(separator), rest.size());
    const std::string_view field = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return Trimmed(field);
}

std::optional<double> LeadingNumber(std::string_view text)
{
    text = Trimmed(text);
    // from_chars does not accept a leading plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc() ||
        !(std::abs(number) < kLargestCoordinate))
        return std::nullopt;
    return number;
}

std::vector<double> NumbersIn(std::string_view text)
{
    std::vector<double> numbers;
    for (const char *next = text.data(), *end = next + text.size(); next < end;) {
        double number = 0;
        const auto [rest, error] = std::from_chars(next, end, number);
        if (error == std::errc())
            numbers.push_back(number);
        // Where no number starts, from_chars stays put, so at least one character is skipped:
        // "1;2.5x-3" gives 1, 2.5 and -3.
        next = std::max(rest, next + 1);
    }
    return numbers;
}

std::vector<osg::Vec3d> PointsIn(std::string_view text)
{
    const std::vector<double> numbers = NumbersIn(text);
    std::vector<osg::Vec3d> points;
    for (size_t i = 0; i + 2 < numbers.size(); i += 3) {
        // One point out of range or NaN voids the whole list; one or two numbers left over at the
        // end are ignored.
        if (!(points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]).length() < kLargestCoordinate))
            return {};
    }
    return points;
}

std::optional<osg::Matrixd> ParsePlacement(std::string_view text)
{
    if (Trimmed(text).empty())
        return osg::Matrixd();
    std::vector<double> numbers = NumbersIn(text);
    if (numbers.size() != 16)
        return std::nullopt;
    // Forces the last column to that of an affine matrix, whatever the text says.
    numbers[3] = numbers[7] = numbers[11] = 0;
    numbers[15] = 1;
    const osg::Matrixd matrix(numbers.data());
    return IsUsablePlacement(matrix) ? std::optional(matrix) : std::nullopt;
}

bool IsUsablePlacement(const osg::Matrixd& matrix)
{
    const auto axis = [&](int row) { return osg::Vec3d(matrix(row, 0), matrix(row, 1), matrix(row, 2)); };
    // The determinant is a volume scale: a scale from millimetres to metres gives 1e-9 and passes.
    // NaN fails both tests.
    return std::abs((axis(0) ^ axis(1)) * axis(2)) > 1e-12 &&
           std::all_of(matrix.ptr(), matrix.ptr() + 16, [](double x) { return std::abs(x) < kLargestCoordinate; });
}

std::string_view ValueOf(std::string_view text, std::string_view key)
{
    while (!text.empty()) {
        std::string_view line = TakeField(text, '\n');
        if (TakeField(line, '=') == key)
            return Trimmed(line);
    }
    return {};
}

} // namespace qmr::gim
