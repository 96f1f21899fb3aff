// Looks into documents and spreadsheets, with our own reader and with LibreOffice as an independent one.
#pragma once

#include "host/toolkit/text.h"

/// Has headless LibreOffice convert a file ("pdf", "docx", "xlsx"; see office::ConvertWithLibreOffice) and gives the
/// path of the result, in a new folder.
CString ConvertedByLibreOffice(const CString& path, const CString& format);

/// What LibreOffice reads: a line for each paragraph of a document, or the first sheet as comma-separated values.
CString TextByLibreOffice(const CString& path);

/// The first sheet of a workbook as LibreOffice reads it, as comma-separated values in which only texts are quoted.
CString CellsByLibreOffice(const CString& path);

/// The texts of a .docx file's paragraphs and table cells, by our own reader, which is much faster.
QStringList ParagraphTexts(const CString& path);
