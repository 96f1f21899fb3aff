// The world of a test or benchmark process: the QApplication, and a temporary home with its own trash and temporary
// folder, a start path filled with the shipped files and the host's services. Each test of a program gets a new home
// (see test_main.cpp). The user's files are never touched.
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

    /// Gives the process a new empty home, as if it had just started: the old home is deleted, and the host forgets
    /// what it kept of it. Nothing of the host may be running.
    void Renew();

private:
    CString StartPath() const;
    void MakeHome();
    void ForgetHome();

    QTemporaryDir m_root;
    CString m_home;
    int m_homes = 0;
    std::unique_ptr<QApplication> m_application;
};

/// A new empty folder in the sandbox, ending with a separator.
CString NewTestFolder();

/// The names of the files and folders in the sandbox's trash.
QStringList TrashedNames();
