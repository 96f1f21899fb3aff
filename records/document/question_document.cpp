/*
 * Turns question records into headings of a Word document and back, and names that document after
 * its project. FormatQuestionHeading packs title, deduction and severity into one line;
 * ParseQuestionHeading takes them apart by the last "(" and the separator, and CheckDeduction
 * refuses deductions that would upset this. ParseDocItems builds whole records on top of the
 * heading parser, and ReadQuestionRecords feeds it from a file.
 */
#include "records/document/question_document.h"

#include "host/toolkit/paths.h"
#include "shared/review_outputs.h"

namespace {
// What a heading holds when its question has no deduction: the form that we write, and an older one.
const QStringList kNoDeduction{u"0.00"_s, u"未设置分值"_s};
const CString kDocumentSuffix = u"问题记录.docx"_s;
// FormatQuestionHeading spells the bracket and the separator out in its pattern, so a change here
// has to be made there too.
const CString kOpening = u"("_s;
const CString kSeparator = u", "_s;
} // namespace

CString QuestionDocumentPath(const CString& projectFolder)
{
    return projectFolder + review_output::kAttachmentFolder + toolkit::GetFileLogicName(projectFolder) +
           kDocumentSuffix;
}

toolkit::Status RenameQuestionDocument(const CString& projectFolder, const CString& formerName)
{
    const CString path = QuestionDocumentPath(projectFolder);
    // The folder has its new name by now, so the old document is looked for inside it, under the
    // former name.
    const CString former = toolkit::GetFileDirectory(path) + formerName + kDocumentSuffix;
    // Without a former document there is nothing to do. QFile::rename does not overwrite, so it
    // fails when a document with the new name is there already.
    if (QFile::exists(former) && !QFile::rename(former, path))
        return toolkit::Failure{u"问题记录“%1”未能随工程改名，请将其改名为“%2”。"_s.arg(former, path)};
    return {};
}

CString FormatDeduction(const CString& deduction)
{
    const CString typed = deduction.trimmed();
    return typed.isEmpty() ? kNoDeduction.front() : typed;
}

CString RecordDeduction(const CString& deduction)
{
    const std::optional<double> number = toolkit::ParseNumber(deduction);
    // Adding 0. turns a negative zero into a plain one, which would otherwise be written as
    // "-0.00".
    return number ? CString::number(*number + 0., 'f', 2) : deduction;
}

toolkit::Status CheckDeduction(const CString& deduction)
{
    // Any comma, not only one before a blank: that is simpler to tell, and a number needs none.
    const CString comma = kSeparator.first(1);
    if (deduction.contains(kOpening) || deduction.contains(comma))
        return toolkit::Failure{u"扣分值“%1”不能含有“%2”或“%3”！"_s.arg(deduction, kOpening, comma)};
    return {};
}

CString FormatQuestionHeading(const CString& title, const CString& deduction, const CString& severity)
{
    // One arg call fills all three places, so a "%2" inside a title stays text; chained calls
    // would replace it.
    return u"%1(%2, %3)"_s.arg(title, FormatDeduction(deduction), severity);
}

QuestionDocRecord ParseQuestionHeading(const CString& heading)
{
    QuestionDocRecord record;
    record.title = heading;
    // Brackets in the title survive because the last pair counts: "Beam (east)(2.00, X)" gives the
    // title "Beam (east)".
    const qsizetype open = heading.lastIndexOf(kOpening);
    const qsizetype close = heading.lastIndexOf(u')');
    // Without a "(" that has a ")" after it, the whole heading is the title, the deduction is
    // empty and the severity is the default.
    if (open < 0 || close < open)
        return record;

    record.title.truncate(open);
    const QStringList parts = heading.sliced(open + 1, close - open - 1).split(kSeparator);
    if (parts.size() == 2) {
        // An empty deduction was written as "0.00" and becomes empty again here; a typed "0.00"
        // reads back as none too.
        record.deduction = kNoDeduction.contains(parts[0]) ? CString() : parts[0];
        record.severity = severity::Normalized(parts[1]);
    }
    return record;
}

std::vector<QuestionDocRecord> ParseDocItems(const DocItemMap& items)
{
    std::vector<QuestionDocRecord> records;
    auto item = std::ranges::find(items, DocItem::Kind::Heading, &DocItem::kind);
    while (item != items.end()) {
        QuestionDocRecord& record = records.emplace_back(ParseQuestionHeading(item->text));
        QStringList paragraphs;
        // Stops at the next heading, from which the outer loop makes the next record. The
        // reference to the current record stays valid, as nothing is appended to the vector in
        // between.
        for (++item; item != items.end() && item->kind != DocItem::Kind::Heading; ++item) {
            if (item->kind == DocItem::Kind::Picture)
                ++record.pictureCount;
            else
                paragraphs.append(item->text);
        }
        record.SetContent(paragraphs);
    }
    return records;
}

toolkit::Result<std::vector<QuestionDocRecord>> ReadQuestionRecords(const CString& documentPath)
{
    if (!QFileInfo::exists(documentPath))
        return std::vector<QuestionDocRecord>();
    const toolkit::Result<DocItemMap> items = CPythonMod::GetPicNum(documentPath);
    if (!items)
        return items.Error();
    return ParseDocItems(*items);
}
