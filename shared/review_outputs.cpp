/*
 * Turns the failure to replace a review document into advice that the reviewer can follow, either
 * before the work starts or after a save went wrong.
 */
#include "shared/review_outputs.h"

#include "host/office/office_locks.h"
#include "host/toolkit/files.h"

#include <QFileInfo>

namespace {

toolkit::Failure IsOpen(const CString& shownName, const CString& reason)
{
    return {shownName + u"已打开！请关闭后重试！"_s + (reason.isEmpty() ? reason : u'\n' + reason)};
}

} // namespace

toolkit::Status review_output::CheckReplaceable(const CString& path, const CString& shownName)
{
    if (office::IsOpenInOfficeProgram(path))
        return IsOpen(shownName, {});
    return toolkit::CheckReplaceable(path);
}

toolkit::Status review_output::ExplainFailedSave(const toolkit::Status& saved, const CString& path,
                                                 const CString& shownName)
{
    // Without a file at the path, an open document cannot be the cause, so the original reason is
    // passed on.
    if (saved || !QFileInfo::exists(path))
        return saved;
    return IsOpen(shownName, saved.Reason());
}
