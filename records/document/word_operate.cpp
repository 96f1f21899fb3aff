/*
 * Offers a word processor as two pieces of state: a running flag and at most one open document.
 * OpenDocument turns its input into a private .docx copy in a temporary folder and reads the
 * paragraphs from it; SaveAs writes from that copy, so the source file is not needed again.
 * ShowParagraphs and ReadRecords use up the document, since they quit when they are done.
 */
#include "records/document/word_operate.h"

#include "host/common_tools/windows/user_prompts.h"
#include "host/office/libre_office.h"

namespace {

toolkit::Result<QByteArray> ReadAsDocx(const CString& path)
{
    constexpr QByteArrayView kBinaryDocumentSignature = "\xD0\xCF\x11\xE0";
    toolkit::Result<QByteArray> bytes = toolkit::ReadFile(path);
    // The first bytes decide, not the extension, so a binary document that is named .docx is
    // converted as well. A failed read falls through and is returned as the error.
    if (bytes && bytes->startsWith(kBinaryDocumentSignature))
        return office::ConvertWithLibreOffice(path, u"docx"_s);
    return bytes;
}

bool IsHeading(const DOCXLIB::Paragraph& paragraph)
{
    return paragraph.fontSize == WordDocRecord::kHeadingPoints;
}

} // namespace

bool CWordOperate::OpenApplication()
{
    return !std::exchange(m_running, true);
}

void CWordOperate::Quit()
{
    CloseDocument();
    m_running = false;
}

bool CWordOperate::OpenDocument(const CString& path)
{
    if (!m_running)
        return false;
    // The new document is built aside and replaces m_document only after the last step that can
    // fail; until then the open one stays usable.
    auto document = std::make_unique<Document>();
    const toolkit::Result<QByteArray> docx = ReadAsDocx(path);
    if (!docx || !toolkit::ReplaceFile(document->docxCopy, *docx))
        return false;
    auto paragraphs = DOCXLIB::ReadParagraphs(document->docxCopy);
    if (!paragraphs)
        return false;
    document->paragraphs = std::move(*paragraphs);
    m_document = std::move(document);
    return true;
}

bool CWordOperate::SaveAs(const CString& path, bool asDocx)
{
    if (!m_document)
        return false;
    // Saving as .docx copies the bytes as they are; only the binary form needs LibreOffice.
    const toolkit::Result<QByteArray> bytes = asDocx ? toolkit::ReadFile(m_document->docxCopy)
                                                     : office::ConvertWithLibreOffice(m_document->docxCopy, u"doc"_s);
    return bytes && toolkit::ReplaceFile(path, *bytes);
}

bool CWordOperate::OpenFile(const CString& path)
{
    // The answer does not matter here: an application that is running already will do.
    OpenApplication();
    if (OpenDocument(path))
        return false;
    // This also closes a document that was open before the call, although OpenDocument itself had
    // kept it.
    Quit();
    return true;
}

void CWordOperate::ShowParagraphs()
{
    if (!RequireDocument())
        return;
    for (const DOCXLIB::Paragraph& paragraph : m_document->paragraphs)
        ShowMessage(paragraph.text);
    Quit();
}

void CWordOperate::ReadRecords(std::vector<WordDocRecord>& records)
{
    if (!RequireDocument())
        return;
    const std::vector<DOCXLIB::Paragraph>& paragraphs = m_document->paragraphs;
    // Paragraphs before the first heading belong to no record and are passed over.
    auto paragraph = std::ranges::find_if(paragraphs, IsHeading);
    while (paragraph != paragraphs.end()) {
        WordDocRecord& record = records.emplace_back(WordDocRecord{.title = paragraph->text});
        QStringList lines;
        for (++paragraph; paragraph != paragraphs.end() && !IsHeading(*paragraph); ++paragraph) {
            // Whatever is neither heading nor content size counts as a picture: sizes 14, 12, 12,
            // 0, 14 give a record with two lines and one picture, then an empty second record.
            if (paragraph->fontSize == WordDocRecord::kContentPoints)
                lines.append(paragraph->text);
            else
                ++record.pictureCount;
        }
        record.SetContent(lines);
    }
    // Quitting destroys the paragraphs that the loop refers to, so it has to come last.
    Quit();
}

bool CWordOperate::RequireDocument() const
{
    if (!m_document)
        ShowMessage(u"Paragraphs获取失败!"_s, kPromptCaption, MessageIcon::Warning);
    return m_document != nullptr;
}
