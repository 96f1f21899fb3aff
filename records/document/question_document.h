// The Word document that holds a project's question records, and is their only store. Each record is a heading
// "title(deduction, severity)", followed by its content and its pictures.
#pragma once

#include "host/office/docx/python_mod.h"
#include "records/document/word_doc_record.h"
#include "records/severity.h"

struct QuestionDocRecord : WordDocRecord
{
    CString deduction; ///< empty when there is none
    CString severity = severity::kGeneral;
};

/// `projectFolder` ends with a separator.
CString QuestionDocumentPath(const CString& projectFolder);
/// The document is named after the project's folder, so it has to follow when that has been renamed.
toolkit::Status RenameQuestionDocument(const CString& projectFolder, const CString& formerName);

/// As the reviewer typed it, trimmed; "0.00" when there is none.
CString FormatDeduction(const CString& deduction);
/// As a record keeps it: a number with two decimals ("2" as "2.00"), or empty. Other text, which a FAQ entry or an
/// older document may hold, stays as it is.
CString RecordDeduction(const CString& deduction);

/// Refuses a deduction that a heading cannot hold. The heading is read back by its last "(" and split at ", ", so a
/// deduction holding either would come back as another title, deduction and severity. A record and the FAQ library
/// check every deduction that they take.
toolkit::Status CheckDeduction(const CString& deduction);

CString FormatQuestionHeading(const CString& title, const CString& deduction, const CString& severity);
/// Gives the title, the deduction and the severity.
QuestionDocRecord ParseQuestionHeading(const CString& heading);

/// One record for each heading; what stands before the first belongs to none.
std::vector<QuestionDocRecord> ParseDocItems(const DocItemMap& items);

/// A document that does not exist has no records; one that cannot be read is a failure.
toolkit::Result<std::vector<QuestionDocRecord>> ReadQuestionRecords(const CString& documentPath);
