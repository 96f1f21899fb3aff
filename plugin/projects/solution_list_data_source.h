// The rows of the project list: online entries for a user who logged in, local ones otherwise. Editing the name
// renames the entry and its folder.
#pragma once

#include "host/common_tools/controls/list_data_source.h"
#include "plugin/projects/project_list.h"

inline const CString kEntryNameColumn = u"名称"_s;

/// The text of an entry in the columns "序号", "名称" and "工程类型".
CString GetEntryCellText(const CXmlElement& entry, const CString& columnKey);

class CSolutionListDataSource final : public IListDataSource
{
public:
    explicit CSolutionListDataSource(CXmlElement& element) : m_element(element) {}

    CXmlElement& GetElement() const { return m_element; }

    int GetCount() override;
    std::unique_ptr<IListDataSource> GetItem(int index) override;
    CString GetCellText(const ListCell& cell) const override { return GetEntryCellText(m_element, cell.key); }
    bool SetCellText(const ListCell& cell, const CString& text) override;
    const void* GetKey() const override { return &m_element; }

private:
    CXmlElement& m_element;
    std::vector<CXmlElement*> m_rows;
};
