// Converts documents with headless LibreOffice, for the formats that we neither read nor write ourselves.
#pragma once

#include "host/toolkit/result.h"

namespace office {

/// Gives the content of the converted file. `format` is its extension, optionally followed by a filter and options
/// ("pdf", "txt:Text (encoded):UTF8"). Fails when LibreOffice is not installed or does not finish in time.
toolkit::Result<QByteArray> ConvertWithLibreOffice(const CString& path, const CString& format);

} // namespace office
