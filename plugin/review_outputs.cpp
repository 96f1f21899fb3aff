/*
 * A document held open by another program becomes a failure that asks the user to close it, either
 * before writing, from the marks beside it, or after a save has failed.
 */
#include "plugin/review_outputs.h"

#include <QDir>
#include <QFileInfo>

namespace {

toolkit::Failure IsOpen(const CString& shownName, const CString& reason)
{
    return {shownName + u"已打开！请关闭后重试！"_s + (reason.isEmpty() ? reason : u'\n' + reason)};
}

} // namespace

toolkit::Status review_output::CheckNotOpenElsewhere(const CString& path, const CString& shownName)
{
    // The office programs mark a document that they have open with a file beside it.
    const QFileInfo document(path);
    const QStringList marks{u".~lock.%1#"_s.arg(document.fileName()), u"~$"_s + document.fileName()};
    // A mark left beside a document that no longer exists does not count.
    if (document.exists() &&
        std::ranges::any_of(marks, [&](const CString& mark) { return document.dir().exists(mark); }))
        return IsOpen(shownName, {});
    return {};
}

toolkit::Status review_output::ExplainFailedSave(const toolkit::Status& saved, const CString& path,
                                                 const CString& shownName)
{
    // A failed save blames an open document only if the file exists; otherwise the original reason
    // is passed on unchanged.
    if (saved || !QFileInfo::exists(path))
        return saved;
    return IsOpen(shownName, saved.Reason());
}
