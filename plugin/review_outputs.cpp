#include "plugin/review_outputs.h"

#include <QFileInfo>

toolkit::Status review_output::ExplainFailedSave(const toolkit::Status& saved, const CString& path,
                                                 const CString& shownName)
{
    if (saved || !QFileInfo::exists(path))
        return saved;
    return toolkit::Failure{shownName + u"已打开！请关闭后重试！\n"_s + saved.Reason()};
}
