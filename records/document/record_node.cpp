/*
 * Works on records as nodes whose fields are texts under the keys of record_key. The pictures of a
 * record are kept as one comma-separated text with their number beside it, and SetRecordPictures
 * writes the two together so that they agree.
 */
#include "records/document/record_node.h"

#include "records/severity.h"

using namespace record_key;

QStringList GetRecordPictures(const KNode& record)
{
    // Splitting an empty text would give one empty path; SkipEmptyParts makes it an empty list, so
    // a record without pictures has none.
    return record.GetText(kPicturePaths).split(u',', Qt::SkipEmptyParts);
}

void SetRecordPictures(KNode& record, const QStringList& paths)
{
    record.SetData(kPicturePaths, paths.join(u','));
    record.SetData(kPictureCount, int(paths.size()));
}

KNode* AppendNewRecord(KNode& root)
{
    int number = root.GetNodeCount() + 1;
    const auto title = [&] { return u"标题%1"_s.arg(number); };
    for (const KNode* record : root.GetNodeList())
        if (record->GetText(kTitle) == title())
            ++number;

    KNode* record = root.InsertNode(std::make_unique<KNode>());
    record->SetData(kTitle, title());
    record->SetData(kSeverity, severity::kGeneral);
    return record;
}

double SumDeductions(const KNode& root)
{
    double sum = 0;
    for (const KNode* record : root.GetNodeList())
        sum += toolkit::CStringToolkit::StrToDouble(record->GetText(kDeduction));
    return sum;
}

bool HaveSameRecords(const KNode& root, const KNode& otherRoot)
{
    return std::ranges::equal(root.GetNodeList(), otherRoot.GetNodeList(), [](const KNode* a, const KNode* b) {
        // The picture count is left out because it follows from the paths. Roots with different
        // numbers of records are unequal, even if one list begins with the other.
        return std::ranges::all_of(std::array{kTitle, kContent, kDeduction, kSeverity, kPicturePaths},
                                   [&](const CString& key) { return a->GetText(key) == b->GetText(key); });
    });
}
