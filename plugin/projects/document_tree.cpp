/*
 * Reads an entry's folder into an element tree, wraps the elements as list rows and decides which
 * of them may be deleted. The rows and paths refer to the tree that BuildDocumentTree returns, so
 * its owner must keep it alive.
 */
#include "plugin/projects/document_tree.h"

#include "host/business/dir_file.h"
#include "shared/solution_getters.h"

using namespace CBusinessCommonTools;

std::unique_ptr<CXmlElement> BuildDocumentTree(const CXmlElement& entry)
{
    auto root = std::make_unique<CXmlElement>(u"Document"_s);
    CollectDirFile(GetProjectFolder(entry), *root, {u"工况设置"_s}, {u".xmdx"_s});
    if (CXmlElement* folder = root->GetChild(0)) {
        int position = 0;
        // Moves the project folders to the front in list order: files x, B, A with projects A, B
        // become A, B, x. The position advances only when a folder was found.
        for (const CXmlElement* project : entry.GetChildren())
            if (auto moved = folder->RemoveChild(folder->FindChild(project->GetAttribute(list_key::kFolderName))))
                folder->InsertChild(std::move(moved), position++);
    }
    return root;
}

QStringList GetDocumentPath(const CXmlElement& document)
{
    QStringList names;
    for (const CXmlElement* element = &document; element->GetParent(); element = element->GetParent())
        names.prepend(element->GetName());
    // The loop stops before the root, so the first name is the entry's own folder, and it is
    // dropped.
    return names.mid(1);
}

bool CanDeleteDocument(const CXmlElement& entry, const CXmlElement& document)
{
    const QStringList path = GetDocumentPath(document);
    if (path.isEmpty())
        return false;
    if (IsListEntryOpen(entry) && (IsProjectEntry(entry) || GetCurSolution()->IsMultiProject()))
        return false;
    const bool inProject = HasChildWithFolder(entry, path.first());
    // A project's folder itself has a path of one name and is kept; what lies deeper may go while
    // that project is not open.
    return !inProject || (path.size() > 1 && !IsProjectFolderOpen(GetProjectFolder(entry) + path.first() + u'/'));
}

std::unique_ptr<IListDataSource> CDocumentListDataSource::GetItem(int index)
{
    return std::make_unique<CDocumentListDataSource>(*m_element.GetChild(index));
}

void CDocumentListDataSource::GetCellData(const ListCell&, CellData& data) const
{
    data.image = GetDocumentImage(m_element.GetName(), IsDirElement(m_element));
}
