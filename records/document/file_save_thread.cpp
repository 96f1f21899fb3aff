#include "records/document/file_save_thread.h"

#include "host/office/docx/word_op.h"
#include "host/toolkit/path_config.h"
#include "host/toolkit/paths.h"
#include "host/toolkit/trash.h"
#include "records/document/question_document.h"
#include "records/document/record_node.h"

#include <QImageReader>

namespace {

constexpr int kHeadingLevel = 2;
constexpr int kWidestNarrowPicture = 600;

// In pixels, from the picture's header. Pictures that the pane adds are BMP files, but a document edited elsewhere
// brings back PNG and JPEG ones. An unreadable picture has no size, and counts as narrow.
QSize ReadBmpSize(const CString& path)
{
    return QImageReader(path).size();
}

toolkit::Status WriteRecord(CWordOp& document, const KNode& record)
{
    const CString title = record.GetText(record_key::kTitle).trimmed();
    const CString content = record.GetText(record_key::kContent).trimmed();
    const QStringList pictures = GetRecordPictures(record);
    if (title.isEmpty() && content.isEmpty() && pictures.isEmpty())
        return {};

    const CString heading =
        FormatQuestionHeading(title, record.GetText(record_key::kDeduction), record.GetText(record_key::kSeverity));
    document.AddHeading(heading, kHeadingLevel, {u"黑体"_s, WordDocRecord::kHeadingPoints});
    document.AddParagraph(content, u"Record Text"_s, {u"宋体"_s, WordDocRecord::kContentPoints});
    for (const CString& picture : pictures)
        if (toolkit::Status added = document.AddPicture(picture, ReadBmpSize(picture).width() > kWidestNarrowPicture);
            !added)
            return added;
    return {};
}

} // namespace

toolkit::Status CFileSaveThread::Save() const
{
    toolkit::Result<CWordOp> document = CWordOp::Open(CPathConfig::GetSystemPath() + u"文档模板/问题记录模板.docx"_s);
    if (!document)
        return document.Error();
    document->ReplaceParagraph(u"XXX工程评审问题记录"_s,
                               toolkit::GetFileLogicName(m_context.projectFolder) + u"工程评审问题记录"_s);
    for (const KNode* record : m_context.root.GetNodeList())
        if (toolkit::Status written = WriteRecord(*document, *record); !written)
            return written;

    const CString path = QuestionDocumentPath(m_context.projectFolder);
    const toolkit::Status saved = document->Save(path);
    // Only an old document that cannot be set aside may be held open by another program.
    if (!saved && saved.Reason() == toolkit::CannotTrash(path).reason)
        return toolkit::Failure{u"问题记录文件已打开，请先关闭再重试！\n"_s + saved.Reason()};
    return saved;
}
