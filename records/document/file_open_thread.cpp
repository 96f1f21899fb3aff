/*
 * Load() gets the items of a Word document, has their pictures extracted to the work folder and
 * hangs one node for each heading below m_root. The tree is filled last, once both reads have
 * succeeded, so a failed load adds no records and leaves its reason in the status.
 */
#include "records/document/file_open_thread.h"

#include "records/document/question_document.h"
#include "records/document/record_node.h"

namespace {

void BuildRecordNodes(KNode& root, const std::vector<QuestionDocRecord>& records, const QStringList& pictures)
{
    // The pictures of all records come in one flat list, and a record takes as many as it counted:
    // counts of 2, 0 and 1 take positions 0 to 1, nothing, and position 2.
    qsizetype nextPicture = 0;
    for (const QuestionDocRecord& record : records) {
        KNode* node = root.InsertNode(std::make_unique<KNode>());
        node->SetData(record_key::kTitle, record.title);
        node->SetData(record_key::kContent, record.content);
        node->SetData(record_key::kDeduction, record.deduction);
        node->SetData(record_key::kSeverity, record.severity);
        SetRecordPictures(*node, pictures.mid(nextPicture, record.pictureCount));
        nextPicture += record.pictureCount;
    }
}

} // namespace

toolkit::Status CFileOpenThread::Load()
{
    toolkit::Result<DocItemMap> items = CPythonMod::GetPicNum(m_context.documentPath);
    if (!items)
        return items.Error();
    // A logo above the first heading is no record's picture.
    items->erase(items->begin(), std::ranges::find(*items, DocItem::Kind::Heading, &DocItem::kind));

    const toolkit::Result<QStringList> pictures = CPythonMod::ReadWordPic(*items, m_context.workFolder + u"提取图片"_s);
    if (!pictures)
        return pictures.Error();
    BuildRecordNodes(m_root, ParseDocItems(*items), *pictures);
    return {};
}
