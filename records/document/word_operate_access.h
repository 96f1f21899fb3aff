// What other plug-ins may ask of a word processor. They find it in the object factory. Calls must not overlap.
#pragma once

#include "host/business/object_factory.h"
#include "records/document/word_doc_record.h"

class IWordOperateAccess : public IExtendObject
{
public:
    static inline const CString kName = u"word报表服务"_s;

    /// False when it is running already.
    virtual bool OpenApplication() = 0;
    virtual void Quit() = 0;

    /// Needs the application. A failure leaves the open document as it was.
    virtual bool OpenDocument(const CString& path) = 0;
    /// As .docx or as binary .doc; false when nothing was written.
    virtual bool SaveAs(const CString& path, bool asDocx) = 0;
    virtual void CloseDocument() = 0;

    /// Opens application and document. Mind the answer: false on success, and true on failure, after quitting.
    virtual bool OpenFile(const CString& path) = 0;

    /// Shows each paragraph in a message box, then quits.
    virtual void ShowParagraphs() = 0;
    /// Appends the document's questions, which it tells apart by their sizes of type, then quits.
    virtual void ReadRecords(std::vector<WordDocRecord>& records) = 0;
};
