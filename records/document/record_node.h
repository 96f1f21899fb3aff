// The records of a project in memory: the children of one KNode.
#pragma once

#include "host/data_model/k_node.h"

namespace record_key {
inline const CString kTitle = u"标题"_s;
inline const CString kContent = u"内容"_s;
inline const CString kDeduction = u"扣分"_s;
inline const CString kSeverity = u"Severity"_s;
inline const CString kPicturePaths = u"图片路径"_s;
inline const CString kPictureCount = u"图片数量"_s;
} // namespace record_key

QStringList GetRecordPictures(const KNode& record);
void SetRecordPictures(KNode& record, const QStringList& paths);

/// Appends an empty record with a numbered title.
KNode* AppendNewRecord(KNode& root);

double SumDeductions(const KNode& root);

/// Whether both hold the same texts and pictures, in the same order.
bool HaveSameRecords(const KNode& root, const KNode& otherRoot);
