// What every test includes: GoogleTest, readable Qt texts in its messages, and files in one line.
#pragma once

#include "host/toolkit/files.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << '"' << bytes.left(400).toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& stream, const QString& text)
{
    return stream << text.toStdString();
}

/// For `ASSERT_TRUE(Succeeds(…))`, which then shows the reason.
inline testing::AssertionResult Succeeds(const toolkit::Status& status)
{
    return status ? testing::AssertionSuccess() : testing::AssertionFailure() << status.Reason();
}

/// Makes missing folders and gives the path back.
inline CString WriteTestFile(const CString& path, QByteArrayView content)
{
    EXPECT_TRUE(Succeeds(toolkit::ReplaceFile(path, content, toolkit::OldFile::Discard)));
    return path;
}

inline QByteArray ReadTestFile(const CString& path)
{
    const toolkit::Result<QByteArray> content = toolkit::ReadFile(path);
    EXPECT_TRUE(Succeeds(content));
    return content ? *content : QByteArray();
}
