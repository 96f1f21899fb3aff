/*
 * Checks how saved question records are read through the word service, and what a failed save
 * reports. Both tests write with CFileSaveThread directly, without the pane, and take the result
 * from its status. The service is one object whose open document carries over from call to call,
 * so the order of the calls in the first test matters.
 */
#include "host/toolkit/paths.h"
#include "records/document/file_save_thread.h"
#include "records/document/question_document.h"
#include "records/document/record_node.h"
#include "records/document/word_operate_access.h"
#include "tests/support/app_driver.h"

using testing::ElementsAre;

namespace {

// The first record has content and a picture but no title of its own, the second has nothing set.
// Returns the path of the document, which lies below the new folder.
CString WriteTwoRecords()
{
    const CString folder = NewTestFolder();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(folder + "1.bmp");

    KNode root;
    KNode* first = AppendNewRecord(root);
    first->SetData(record_key::kContent, "甲\n乙");
    SetRecordPictures(*first, {folder + "1.bmp"});
    AppendNewRecord(root);
    CFileSaveThread saver({root, folder});
    saver.run();
    EXPECT_TRUE(Succeeds(saver.GetStatus()));
    return QuestionDocumentPath(folder);
}

TEST(WordOperate, ReadsRecordsFromBothFormats)
{
    AppDriver app;
    IWordOperateAccess* word = GetObjectFactory().Find<IWordOperateAccess>("word报表服务");
    ASSERT_TRUE(word);
    const CString docx = WriteTwoRecords();
    const CString doc = NewTestFolder() + "旧格式.doc";

    EXPECT_FALSE(word->OpenDocument(docx));
    // OpenFile gives true for the unreadable file and false for the good one below, the other way
    // round from OpenDocument.
    EXPECT_TRUE(word->OpenFile(WriteTestFile(NewTestFolder() + "坏.docx", "text")));
    EXPECT_FALSE(word->SaveAs(doc, true));
    std::vector<WordDocRecord> records;
    app.ExpectMessage("Paragraphs获取失败!");
    // With no document open this gives a message and adds no record.
    word->ReadRecords(records);

    ASSERT_FALSE(word->OpenFile(docx));
    // Refused while the document from OpenFile is open; after it has been saved and read, the same
    // call succeeds.
    EXPECT_FALSE(word->OpenApplication());
    ASSERT_TRUE(word->SaveAs(doc, false));
    word->ReadRecords(records);
    EXPECT_TRUE(word->OpenApplication());
    ASSERT_TRUE(word->OpenDocument(doc));
    // ReadRecords appends, so the vector ends with the two records of the .docx followed by the
    // same two of the .doc.
    word->ReadRecords(records);

    QStringList read;
    // Title and content are filled in by one call, so a "%3" inside them could not be taken for
    // the place of the count.
    for (const WordDocRecord& record : records)
        read.append(u"%1|%2|%3"_s.arg(record.title, record.content).arg(record.pictureCount));
    const CString first = "标题1(0.00, 一般问题)|甲\n乙|1";
    const CString second = "标题2(0.00, 一般问题)||0";
    EXPECT_THAT(read, ElementsAre(first, second, first, second));
}

// Only an old document that cannot go to the trash can be one that another program holds open; any other failure
// says what could not be written. Either way what was at the document's path stays as it was.
TEST(WordOperate, ASaveThatFailsSaysWhatFailed)
{
    AppDriver app;
    const CString trash = QDir::homePath() + "/data/Trash";
    enum class Blocked { Folder, Document, Trash };
    const struct
    {
        Blocked blocked;
        const char* reason;
    } cases[] = {
        {Blocked::Folder, "无法写入"},
        {Blocked::Document, "无法写入"},
        {Blocked::Trash, "问题记录文件已打开，请先关闭再重试！\n无法将"},
    };
    for (const auto& [blocked, reason] : cases) {
        const CString folder = NewTestFolder();
        const CString document = QuestionDocumentPath(folder);
        if (blocked == Blocked::Folder) {
            // The path ends in a separator; without it, a plain file takes the place where the
            // folder must be made.
            WriteTestFile(toolkit::GetFileDirectory(document).chopped(1), "a file where the folder would be");
        } else if (blocked == Blocked::Document) {
            // A folder that is not empty stands at the document's own path, so no file can be put
            // there.
            QDir().mkpath(document + "/内");
        } else {
            // A plain file in place of the trash folder makes moving the earlier document there
            // fail.
            WriteTestFile(document, "earlier");
            QDir(trash).removeRecursively();
            WriteTestFile(trash, "not a folder");
        }
        KNode root;
        AppendNewRecord(root)->SetData(record_key::kTitle, "甲");
        CFileSaveThread saver({root, folder});
        saver.run();
        const CString failure = saver.GetStatus().Reason();
        EXPECT_TRUE(failure.startsWith(reason)) << failure.toStdString();
        if (blocked == Blocked::Document) {
            EXPECT_TRUE(QFileInfo(document + "/内").isDir());
        }
        if (blocked == Blocked::Trash) {
            EXPECT_EQ(ReadTestFile(document), "earlier");
            // The blocking file is removed so that later saves find a usable trash again.
            QFile::remove(trash);
        }
    }
}

} // namespace
