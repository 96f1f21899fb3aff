// A read-only window for the text entries of a GIM package, which no desktop has a program for.
#pragma once

#include "host/toolkit/text.h"

#include <QDialog>

class CTextViewer : public QDialog
{
    Q_OBJECT

public:
    static bool Shows(const CString& path);
    /// Opens a window that deletes itself; false when the file cannot be read.
    static bool Open(const CString& path);

private:
    CTextViewer(const CString& title, const CString& text);
};
