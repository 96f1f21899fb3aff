// What every test includes: GoogleTest, readable Qt texts in its messages, and files in one line.
#pragma once

#include "host/toolkit/files.h"
#include "host/toolkit/parallel.h"
#include "tests/support/sandbox.h"

#include <QDirIterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <system_error>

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

/// The files at any depth below the folder, as ReadDirectory gives them but with the temporaries of replacements, so
/// that a test sees what a write left behind.
inline QStringList FilesBelow(const CString& folder)
{
    QStringList files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files += QDir::cleanPath(walk.next());
    files.sort();
    return files;
}

inline QByteArray ReadTestFile(const CString& path)
{
    const toolkit::Result<QByteArray> content = toolkit::ReadFile(path);
    EXPECT_TRUE(Succeeds(content));
    return content ? *content : QByteArray();
}

/// The threads after the first `allowed` cannot start, as on a system that has none to spare.
inline toolkit::ThreadStartHook ThreadsRunOutAfter(int allowed)
{
    return toolkit::ThreadStartHook([started = std::make_shared<std::atomic<int>>(0), allowed] {
        if (++*started > allowed)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
}
