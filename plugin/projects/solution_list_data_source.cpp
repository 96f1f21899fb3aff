/*
 * Turns catalogue entries into list rows and carries an edited name through to the disk. Each data
 * source stands for one entry and yields its children as further sources, so the whole tree is
 * built by one class starting at the root. A rename moves the folder first and changes the entry
 * afterwards; saving the list is left to the caller.
 */
#include "plugin/projects/solution_list_data_source.h"

#include "host/business/online/app_start_data_tool.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/toolkit/paths.h"
#include "records/document/question_document.h"

using namespace list_key;
using toolkit::Failure;

namespace {

bool HasRow(const CXmlElement& entry)
{
    // Projects pass regardless of this state, as they are reached only through a solution that has
    // a row.
    const CString shownState = CAppStartDataTool::Instance().IsOnLineLogin() ? u"1"_s : u"0"_s;
    return IsProjectEntry(entry) || (entry.GetName() == kSolution && entry.GetAttribute(kOnLine) == shownState);
}

toolkit::Status Rename(CXmlElement& entry, const CString& name)
{
    const bool isProject = IsProjectEntry(entry);
    // Taken before the rename, because the old path is still needed after the entry has its new
    // name.
    const CString folder = GetProjectFolder(entry);
    if (IsListEntryOpen(entry))
        return Failure{isProject ? u"当前工程已打开，无法修改名称！"_s
                                 : u"当前项目已打开或存在工程打开，无法修改名称！"_s};
    if (!toolkit::IsPlainName(name))
        return Failure{u"名称不能为空，也不能含有“/”、“\\”或“:”！"_s};

    // The new folder stays beside the old one: ".../A/B/" renamed to "C" gives ".../A/C".
    const CString renamed = toolkit::GetFileDirectory(folder.chopped(1)) + name;
    if (QFileInfo::exists(renamed))
        return Failure{isProject ? u"存在重名工程或文件资料名称，请重新修改工程名称!"_s
                                 : u"项目名称已存在，请重新修改项目名称!"_s};
    if (!QDir().rename(folder.chopped(1), renamed))
        return Failure{u"修改名称失败，请检查名称是否有效以及文件夹的访问权限！"_s};

    entry.SetAttribute(kName, name);
    entry.SetAttribute(kFolderName, name);
    // Needs the new folder name in the entry, from which the path is derived. A failure here is
    // reported, but the rename still counts as done.
    if (isProject)
        ReportFailure(RenameQuestionDocument(GetProjectFolder(entry), toolkit::GetFileLogicName(folder)),
                      MessageIcon::Information);
    return {};
}

} // namespace

CString GetEntryCellText(const CXmlElement& entry, const CString& columnKey)
{
    static const QHash<CString, CString> attributes{
        {u"序号"_s, kNumber}, {kEntryNameColumn, kName}, {u"工程类型"_s, kProjectType}};
    return entry.GetAttribute(attributes.value(columnKey));
}

int CSolutionListDataSource::GetCount()
{
    // GetItem indexes into the rows collected here, so GetCount has to run before it and again
    // after the children change.
    m_rows.clear();
    std::ranges::copy_if(m_element.GetChildren(), std::back_inserter(m_rows),
                         [](const CXmlElement* child) { return HasRow(*child); });
    return int(m_rows.size());
}

std::unique_ptr<IListDataSource> CSolutionListDataSource::GetItem(int index)
{
    return std::make_unique<CSolutionListDataSource>(*m_rows[index]);
}

bool CSolutionListDataSource::SetCellText(const ListCell& cell, const CString& text)
{
    return cell.key == kEntryNameColumn && !text.isEmpty() &&
           ReportFailure(Rename(m_element, TidyEntryName(text)), MessageIcon::Information);
}
