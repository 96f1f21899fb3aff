// The columns of a list, as a section of a layout file under "对话框配置" gives them:
//
//     <Layouts>
//       <Section name="项目列表" tree="名称" header="false" wrap="true">
//         <Column key="名称" title="项目名称" width="200" stretch="true" align="center"
//                 edit="choice" choices="甲|乙" onRequest="true" clickable="true"/>
//
// `tree` names the column that shows the hierarchy; without it the list is flat. `edit` is text, multiline, choice,
// typedchoice, check, number, search, date, angle or treechoice; with `onRequest` only EditFocusItem opens the editor.
// The editors take these settings:
//
//     edit="number" decimals="2" signed="true"       at most two decimals, and a minus sign
//     edit="date" format="yyyy年MM月dd日"             also "yyyy/MM/dd", "yyyy-MM-dd" (the default) or "yyyy"
//     items="单位.xml"                                 choices from a file beside the layouts, in the form that
//                                                      CTreeComboBox::LoadXmlData reads; its items in the order shown
//     edit="treechoice" several="true" separator="；"  ticks any number of the tree's items
#pragma once

#include "host/common_tools/controls/list_data_source.h"
#include "host/toolkit/result.h"

#include <vector>

namespace toolkit {
class CXmlElement;
}

struct ListColumn
{
    CString key;
    CString title;
    int width = 100;
    bool stretches = false; ///< it shares the room that the others leave, and is never narrower than `width`
    Qt::Alignment alignment = Qt::AlignLeft;
    CellEditor editor = CellEditor::None;
    QStringList choices;
    EditorOptions options;
    bool editsOnRequest = false;
    bool clickable = false;

    static ListColumn FromXml(const toolkit::CXmlElement& element);
};

struct ListLayout
{
    std::vector<ListColumn> columns;
    int treeColumn = -1;
    bool showsHeader = true;
    bool wrapsWords = false;

    /// -1 when there is no such column.
    int FindColumn(const CString& key) const;

    static toolkit::Result<ListLayout> Load(const CString& file, const CString& section);
};
