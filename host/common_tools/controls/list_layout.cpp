#include "host/common_tools/controls/list_layout.h"

#include "host/toolkit/path_config.h"
#include "host/toolkit/xml_document.h"

using toolkit::CXmlElement;

namespace {

const QHash<CString, CellEditor> kEditors{
    {u"text"_s, CellEditor::Text},      {u"multiline"_s, CellEditor::MultiLineText},
    {u"choice"_s, CellEditor::Choice},  {u"typedchoice"_s, CellEditor::TypedChoice},
    {u"check"_s, CellEditor::CheckBox}, {u"number"_s, CellEditor::Number},
    {u"search"_s, CellEditor::Search},  {u"date"_s, CellEditor::Date},
    {u"angle"_s, CellEditor::Angle},    {u"treechoice"_s, CellEditor::TreeChoice},
};
const QStringList kDateFormats{u"yyyy-MM-dd"_s, u"yyyy/MM/dd"_s, u"yyyy年MM月dd日"_s, u"yyyy"_s};
const QHash<CString, Qt::Alignment> kAlignments{{u"center"_s, Qt::AlignHCenter}, {u"right"_s, Qt::AlignRight}};

bool IsSet(const CXmlElement& element, const CString& attribute)
{
    return element.GetAttribute(attribute) == u"true";
}

ListLayout ReadSection(const CXmlElement& section)
{
    ListLayout layout;
    for (const CXmlElement* child : section.GetChildren())
        if (child->GetName() == u"Column")
            layout.columns.push_back(ListColumn::FromXml(*child));
    layout.treeColumn = layout.FindColumn(section.GetAttribute(u"tree"_s));
    layout.showsHeader = section.GetAttribute(u"header"_s) != u"false";
    layout.wrapsWords = IsSet(section, u"wrap"_s);
    return layout;
}

} // namespace

ListColumn ListColumn::FromXml(const CXmlElement& element)
{
    ListColumn column;
    column.key = element.GetAttribute(u"key"_s);
    column.title = element.HasAttribute(u"title"_s) ? element.GetAttribute(u"title"_s) : column.key;
    if (const int width = element.GetAttribute(u"width"_s).toInt(); width > 0)
        column.width = width;
    column.stretches = IsSet(element, u"stretch"_s);
    column.alignment = kAlignments.value(element.GetAttribute(u"align"_s), Qt::AlignLeft);
    column.editor = kEditors.value(element.GetAttribute(u"edit"_s), CellEditor::None);
    column.choices = toolkit::CStringToolkit::SplitString(element.GetAttribute(u"choices"_s), u"|"_s);
    EditorOptions& options = column.options;
    options.decimals = std::clamp(element.GetAttribute(u"decimals"_s).toInt(), 0, 15);
    options.isSigned = IsSet(element, u"signed"_s);
    const CString format = element.GetAttribute(u"format"_s);
    options.dateFormat = kDateFormats.contains(format) ? format : kDateFormats.first();
    if (const CString file = element.GetAttribute(u"items"_s); !file.isEmpty())
        options.itemFile = CPathConfig::GetLayoutFile(file);
    options.choosesSeveral = IsSet(element, u"several"_s);
    if (const CString separator = element.GetAttribute(u"separator"_s); !separator.isEmpty())
        options.separator = separator;
    column.editsOnRequest = IsSet(element, u"onRequest"_s);
    column.clickable = IsSet(element, u"clickable"_s);
    return column;
}

int ListLayout::FindColumn(const CString& key) const
{
    const auto found = std::ranges::find(columns, key, &ListColumn::key);
    return found == columns.end() ? -1 : int(found - columns.begin());
}

toolkit::Result<ListLayout> ListLayout::Load(const CString& file, const CString& section)
{
    toolkit::CXmlDocument document;
    if (const toolkit::Status loaded = document.LoadFile(file); !loaded)
        return loaded.Error();
    for (const CXmlElement* element : document.GetRoot()->GetChildren())
        if (element->GetAttribute(u"name"_s) == section)
            return ReadSection(*element);
    return toolkit::Failure{u"界面配置文件“%1”中缺少“%2”！"_s.arg(file, section)};
}
