#include "host/data_model/any.h"

#include <climits>
#include <span>

namespace PlatformKernel {
namespace {

using namespace toolkit::CStringToolkit;

CString JoinNumbers(std::span<const double> numbers)
{
    QStringList texts;
    for (const double number : numbers)
        texts.append(DblToStr(number));
    return texts.join(u',');
}

// Leaves the numbers alone unless the text has exactly as many.
void SplitNumbers(const CString& text, std::span<double> numbers)
{
    // The text "1,2" gives two pieces, so a span of three keeps what the caller put there.
    if (const QStringList texts = text.split(u','); texts.size() == std::ssize(numbers))
        std::ranges::transform(texts, numbers.begin(), StrToDouble);
}

} // namespace

bool CAny::ToBool() const
{
    const auto* text = std::get_if<CString>(&m_value);
    return (text && text->trimmed().compare(u"true", Qt::CaseInsensitive) == 0) || ToDouble() != 0;
}

int CAny::ToInt() const
{
    const double number = ToDouble();
    // NaN has no int, and casting a double that is out of range is undefined, so both are dealt
    // with before the cast: 2.9 gives 2, 1e12 gives INT_MAX.
    return std::isnan(number) ? 0 : int(std::clamp<double>(number, INT_MIN, INT_MAX));
}

double CAny::ToDouble() const
{
    switch (GetType()) {
    case Type::Bool:
        return std::get<bool>(m_value);
    case Type::Int:
        return std::get<int>(m_value);
    case Type::Double:
        return std::get<double>(m_value);
    case Type::Text:
        return StrToDouble(std::get<CString>(m_value));
    default:
        return 0;
    }
}

CString CAny::ToString() const
{
    switch (GetType()) {
    case Type::Empty:
        break;
    case Type::Bool:
    case Type::Int:
        return CString::number(ToInt());
    case Type::Double:
        return DblToStr(ToDouble());
    case Type::Text:
        return std::get<CString>(m_value);
    case Type::Vector:
        return JoinNumbers({ToVec3d().ptr(), 3});
    case Type::Matrix:
        return JoinNumbers({ToMatrix().ptr(), 16});
    }
    return {};
}

CString CAny::GetStringValue(int decimals) const
{
    return GetType() == Type::Double ? CString::number(ToDouble(), 'f', decimals) : ToString();
}

osg::Vec3d CAny::ToVec3d() const
{
    // Must come before ToString, which calls back here for a vector; without it the two would call
    // each other without end.
    if (const auto* vector = std::get_if<osg::Vec3d>(&m_value))
        return *vector;
    osg::Vec3d vector;
    SplitNumbers(ToString(), {vector.ptr(), 3});
    return vector;
}

osg::Matrixd CAny::ToMatrix() const
{
    if (const auto* matrix = std::get_if<MatrixPtr>(&m_value))
        return **matrix;
    osg::Matrixd matrix;
    SplitNumbers(ToString(), {matrix.ptr(), 16});
    return matrix;
}

bool CAny::operator==(const CAny& other) const
{
    // Matrices are held by pointer, so comparing the variants would only tell whether both share
    // one matrix object.
    if (GetType() == Type::Matrix && other.GetType() == Type::Matrix)
        return ToMatrix() == other.ToMatrix();
    return m_value == other.m_value;
}

} // namespace PlatformKernel
