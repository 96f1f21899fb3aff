// The value of a node's datum. List edits store text, so every type can be read as every other; an absent value reads
// as false, 0 or empty.
#pragma once

#include "host/toolkit/text.h"

#include <osg/Matrixd>
#include <osg/Vec3d>

#include <memory>
#include <variant>

namespace PlatformKernel {

class CAny
{
public:
    /// The values are stored in .xmdx files.
    enum class Type { Empty, Bool, Int, Double, Text, Vector, Matrix };

    CAny() = default;
    CAny(bool value) : m_value(value) {}
    CAny(int value) : m_value(value) {}
    CAny(double value) : m_value(value) {}
    CAny(CString value) : m_value(std::move(value)) {}
    CAny(const char* utf8) : m_value(CString::fromUtf8(utf8)) {}
    CAny(const osg::Vec3d& value) : m_value(value) {}
    CAny(const osg::Matrixd& value) : m_value(std::make_shared<const osg::Matrixd>(value)) {}
    /// Any other pointer would silently become a bool.
    CAny(const void*) = delete;

    Type GetType() const { return Type(m_value.index()); }
    bool IsEmpty() const { return GetType() == Type::Empty; }

    /// A text is true when it is "true" or a number other than 0.
    bool ToBool() const;
    int ToInt() const;
    double ToDouble() const;
    /// A bool is "1" or "0"; a vector or matrix is its numbers, separated by commas.
    CString ToString() const;
    /// Like ToString, but a double has a fixed number of decimals.
    CString GetStringValue(int decimals) const;
    osg::Vec3d ToVec3d() const;
    /// The identity when the value is no matrix.
    osg::Matrixd ToMatrix() const;

    /// Equal in type and value.
    bool operator==(const CAny& other) const;

private:
    // A matrix is held apart so that the many small values stay small.
    using MatrixPtr = std::shared_ptr<const osg::Matrixd>;
    std::variant<std::monostate, bool, int, double, CString, osg::Vec3d, MatrixPtr> m_value;
};

} // namespace PlatformKernel

using PlatformKernel::CAny;
