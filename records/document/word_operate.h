// The word processor that we offer to other plug-ins: our own .docx reader, and LibreOffice for binary .doc files.
#pragma once

#include "host/office/docx/reader.h"
#include "records/document/word_operate_access.h"

#include <QTemporaryDir>

class CWordOperate final : public IWordOperateAccess
{
public:
    bool OpenApplication() override;
    void Quit() override;
    bool OpenDocument(const CString& path) override;
    bool SaveAs(const CString& path, bool asDocx) override;
    void CloseDocument() override { m_document.reset(); }
    bool OpenFile(const CString& path) override;
    void ShowParagraphs() override;
    void ReadRecords(std::vector<WordDocRecord>& records) override;

private:
    struct Document
    {
        QTemporaryDir folder;
        CString docxCopy = folder.filePath(u"document.docx"_s);
        std::vector<DOCXLIB::Paragraph> paragraphs;
    };

    bool RequireDocument() const;

    bool m_running = false;
    std::unique_ptr<Document> m_document;
};
