/*
 * Passes refresh requests on to the single instance of the pane concerned. The model tree alone is
 * refreshed later: AddParsedFiles gathers names under a mutex and queues UpdateTree, which takes
 * the whole list at once on the UI thread.
 */
#include "panels/update_objects.h"

#include "host/common_tools/threads/synchronizer.h"
#include "panels/files/file_management_dlg.h"
#include "panels/model_tree/model_struct_dlg.h"
#include "panels/proj_list_dlg.h"
#include "panels/property_band/property_band_dlg.h"
#include "shared/solution_getters.h"

void CUpdateFileManager::RefreshFileManager()
{
    CFileManagementDlg::GetInstance().RefreshTree();
}

void CUpdateModelStructure::AddParsedFiles(const QStringList& baseNames)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_pending) {
        m_pending.emplace();
        CSynchronizer::asyncExec([this] { UpdateTree(); });
    }
    m_pending->append(baseNames);
}

void CUpdateModelStructure::UpdateTree()
{
    std::unique_lock lock(m_mutex);
    const QStringList names = *std::exchange(m_pending, std::nullopt);
    // Released before the rebuild, so that AddParsedFiles need not wait for it; a call from here
    // on finds no list and queues another rebuild.
    lock.unlock();
    // Names gathered for a solution that has closed meanwhile are dropped.
    if (GetCurSolution())
        CModelStructDlg::GetInstance().UpdateTree(names);
}

void CUpdateProjList::ShowProjList()
{
    CProjListDlg::GetInstance().ShowPane();
}

void CUpdatePropertyBand::RefreshFromSelection()
{
    CPropertyBandDlg::GetInstance().OnUpdateFromSelection();
}

void CUpdatePropertyBand::ShowGim(const CGimBase& element)
{
    CPropertyBandDlg::GetInstance().UpdateBand(element);
}

void CUpdatePropertyBand::ShowProperty(const CGimBase& element, bool resetSelection)
{
    CPropertyBandDlg::GetInstance().ShowProperty(element, resetSelection);
}

void CUpdatePropertyBand::ClearProperty()
{
    ShowProperty({}, true);
}
