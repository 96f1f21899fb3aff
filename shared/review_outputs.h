// Where the documents of a review go, below the folder of their project, and what the reviewer is told about it.
#pragma once

#include "host/toolkit/result.h"

namespace review_output {

inline const CString kFolder = u"评审记录/"_s;
inline const CString kAttachmentFolder = kFolder + u"附件/"_s;
inline const CString kSeeAttachments = u"相应的结果请在评审记录的附件中查看!"_s;
/// Over the path of a sheet that was written and that no program could open.
inline const CString kSheetNotOpened = u"评分表已保存，但无法打开："_s;

/// A document that exists and cannot be replaced is most likely open in another program; the failure then says so.
toolkit::Status ExplainFailedSave(const toolkit::Status& saved, const CString& path, const CString& shownName);

/// Fails, saying why, when the document could not be replaced now: an office program still has it open, or its folder
/// or the trash would refuse. Asked before the work of making a new one begins.
toolkit::Status CheckReplaceable(const CString& path, const CString& shownName);

} // namespace review_output
