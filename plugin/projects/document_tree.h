// The files of one entry of the project list, as the project manager shows and deletes them.
#pragma once

#include "host/common_tools/controls/list_data_source.h"
#include "plugin/projects/project_list.h"

/// A root with one element for the entry's folder, and below it the files. A solution's projects come first.
std::unique_ptr<CXmlElement> BuildDocumentTree(const CXmlElement& entry);

/// The names from just below the entry's folder down to the document; none for that folder itself.
QStringList GetDocumentPath(const CXmlElement& document);

/// The folders of entries, and whatever belongs to an open project, are not deleted as documents.
bool CanDeleteDocument(const CXmlElement& entry, const CXmlElement& document);

class CDocumentListDataSource final : public IListDataSource
{
public:
    explicit CDocumentListDataSource(const CXmlElement& element) : m_element(element) {}

    const CXmlElement& GetElement() const { return m_element; }

    int GetCount() override { return m_element.GetChildCount(); }
    std::unique_ptr<IListDataSource> GetItem(int index) override;
    void GetCellData(const ListCell& cell, CellData& data) const override;
    CString GetCellText(const ListCell&) const override { return m_element.GetName(); }
    const void* GetKey() const override { return &m_element; }

private:
    const CXmlElement& m_element;
};
