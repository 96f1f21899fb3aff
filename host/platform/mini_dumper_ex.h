// Writes a backtrace to a file when the program crashes.
#pragma once

#include "host/toolkit/text.h"

class CMiniDumperEx
{
public:
    /// Installs the process's one dumper. A crash writes "<name>-<process id>.txt" into the folder.
    static CMiniDumperEx& CreateMiniDumperEx(const CString& name, const CString& folder);

    /// The program that the dump names.
    void SetAppPath(const CString& path);

private:
    CMiniDumperEx() = default;
    static void OnCrash(int signal);

    // Encoded beforehand, because a signal handler must not allocate.
    QByteArray m_dumpPath;
    QByteArray m_heading;
};
