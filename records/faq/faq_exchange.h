// The archives in which one category of the FAQ library travels to another installation: a zip that holds a FAQ.xml.
#pragma once

#include "records/faq/faq_category.h"

inline const CString kFAQArchiveExtension = u".Cjwtk"_s;

/// Refuses a category that holds a deduction that an import would refuse, naming its entry.
toolkit::Status CheckExportable(const FAQCategory& category);
/// The category arrives editable.
toolkit::Status ExportFAQCategory(const FAQCategory& category, const CString& archivePath);

/// Appends the archive's category to `parent`, under a title that no sibling has.
toolkit::Result<FAQCategory*> ImportFAQCategory(const CString& archivePath, FAQCategory& parent);
