/*
 * Shows the solutions and projects of the list as a tree whose check marks are an attribute of the
 * entries themselves, so there is no separate state to apply on closing. Each row is a data source
 * around one element. Clicks and the two marking buttons all end in Mark, and a change to single
 * projects is followed by FollowProjects, which derives the solution's mark from theirs.
 */
#include "plugin/online/solution_select_dlg.h"

#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/windows/user_prompts.h"
#include "plugin/projects/solution_list_data_source.h"

#include <QBoxLayout>
#include <QPushButton>

using list_key::kChosen;

namespace {

void Mark(CXmlElement& entry, bool chosen)
{
    entry.SetAttribute(kChosen, chosen ? u"1"_s : u"0"_s);
}

void MarkWithProjects(CXmlElement& entry, bool chosen)
{
    Mark(entry, chosen);
    for (CXmlElement* project : entry.GetChildren())
        Mark(*project, chosen);
}

void FollowProjects(CXmlElement& solution)
{
    Mark(solution, std::ranges::any_of(solution.GetChildren(), [](auto* project) { return IsChosen(*project); }));
}

void SelectAll(CXmlElement& root)
{
    for (CXmlElement* solution : root.GetChildren())
        MarkWithProjects(*solution, true);
}

// Flips the projects and derives the solution's mark afterwards. With one of two projects chosen,
// the other is chosen next and the solution stays chosen, which flipping its own mark would get
// wrong.
void InvertSelection(CXmlElement& root)
{
    for (CXmlElement* solution : root.GetChildren()) {
        for (CXmlElement* project : solution->GetChildren())
            Mark(*project, !IsChosen(*project));
        FollowProjects(*solution);
    }
}

class CSolutionSelectDataSource final : public IListDataSource
{
public:
    explicit CSolutionSelectDataSource(CXmlElement& element) : m_element(element) {}

    int GetCount() override { return m_element.GetChildCount(); }
    // GetItem makes a new source at each call, so the element's address identifies the row.
    const void* GetKey() const override { return &m_element; }

    std::unique_ptr<IListDataSource> GetItem(int index) override
    {
        return std::make_unique<CSolutionSelectDataSource>(*m_element.GetChild(index));
    }

    CString GetCellText(const ListCell& cell) const override
    {
        return cell.key == kChosen ? CString::number(IsChosen(m_element)) : GetEntryCellText(m_element, cell.key);
    }

    bool SetCellText(const ListCell& cell, const CString&) override
    {
        if (cell.key != kChosen)
            return false;
        // The text passed in is ignored: an edit of this cell is a toggle. A solution carries its
        // projects along, while a project makes its solution follow.
        MarkWithProjects(m_element, !IsChosen(m_element));
        if (IsProjectEntry(m_element))
            FollowProjects(*m_element.GetParent());
        return true;
    }

private:
    CXmlElement& m_element;
};

} // namespace

bool IsChosen(const CXmlElement& entry)
{
    return !entry.HasAttribute(kChosen) || entry.GetAttribute(kChosen) == u"1";
}

CSolutionSelectDlg::CSolutionSelectDlg(CXmlElement& listRoot) : CBaseDialog(u"solutionSelect"_s, u"工程项目选择"_s)
{
    auto* list = new CTreeListCtrl(u"projects"_s);
    ReportFailure(list->LoadConfig(u"项目选择界面配置.xml"_s, u"项目列表"_s));
    list->SetDataSource(std::make_unique<CSolutionSelectDataSource>(listRoot));

    const auto marking = [&](const char* name, const CString& text, void (*mark)(CXmlElement&)) {
        // The button changes the entries without going through the list, hence the redraw. The
        // list root is held by reference and must outlive the dialog.
        return CreateButton(name, text, [mark, list, &listRoot] {
            mark(listRoot);
            list->RedrawCells();
        });
    };
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(marking("selectAll", u"全选"_s, SelectAll));
    buttons->addWidget(marking("invert", u"反选"_s, InvertSelection));
    buttons->addStretch();
    buttons->addWidget(CreateButton("ok", u"确定"_s, [this] { accept(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addLayout(buttons);
    resize(620, 460);
}
