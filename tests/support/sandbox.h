// The world of one test or benchmark process: a temporary home with its own trash and temporary folder, a start path
// filled with the shipped files, the QApplication and the host's services. The user's files are never touched.
#pragma once

#include "host/toolkit/text.h"

#include <QTemporaryDir>

#include <memory>

class QApplication;

class Sandbox
{
public:
    Sandbox(int& argc, char** argv);
    ~Sandbox();

private:
    QTemporaryDir m_home;
    std::unique_ptr<QApplication> m_application;
};

/// A new empty folder in the sandbox, ending with a separator.
CString NewTestFolder();

/// The names of the files and folders in the sandbox's trash.
QStringList TrashedNames();
