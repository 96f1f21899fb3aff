// The outcome of an operation that can fail, with the reason in words that can be shown to the user.
#pragma once

#include "host/toolkit/text.h"

#include <optional>
#include <utility>

namespace toolkit {

struct Failure
{
    CString reason;
};

/// Success (`return {};`) or a Failure.
class [[nodiscard]] Status
{
public:
    Status() = default;
    Status(Failure failure) : m_failure(std::move(failure)) {}

    explicit operator bool() const { return !m_failure; }
    CString Reason() const { return m_failure ? m_failure->reason : CString(); }
    /// For handing a failure on to the caller.
    Failure Error() const { return {Reason()}; }

private:
    std::optional<Failure> m_failure;
};

/// A value or a Failure.
template <class T>
class [[nodiscard]] Result : public Status
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : Status(std::move(failure)) {}

    T& operator*() { return *m_value; }
    const T& operator*() const { return *m_value; }
    T* operator->() { return &*m_value; }
    const T* operator->() const { return &*m_value; }

private:
    std::optional<T> m_value;
};

} // namespace toolkit
