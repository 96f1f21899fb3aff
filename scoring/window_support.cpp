/*
 * Loads the column layout of several lists from one layout file, with a message to the user on
 * failure.
 */
#include "scoring/window_support.h"

#include "host/common_tools/windows/user_prompts.h"
#include "host/toolkit/path_config.h"

void LoadListLayouts(const CString& layoutFileName, std::initializer_list<ListSection> lists)
{
    if (!QFileInfo::exists(CPathConfig::GetLayoutFile(layoutFileName)))
        return ShowMessage(u"界面配置文件不存在！"_s);
    // The first failure ends the loop, so one damaged file does not bring a message for each list.
    for (const auto& [list, section] : lists)
        if (!ReportFailure(list->LoadConfig(layoutFileName, section)))
            return;
}
