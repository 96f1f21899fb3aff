/*
 * Runs the project manager dialog and then opens the chosen entry in place of what was open. The
 * list is loaded once and lives until the command ends, because the chosen entry is a pointer into
 * it. What is open is closed only after a choice was made, and the list is saved whether or not
 * anything is opened.
 */
#include "plugin/projects/solution_manage_cmd.h"

#include "host/business/update_services.h"
#include "host/platform/frame_manager.h"
#include "host/platform/main_frame.h"
#include "host/views/tools/sel_tool_manager.h"
#include "plugin/projects/solution_closing.h"
#include "plugin/projects/solution_manager_dlg.h"
#include "plugin/projects/solution_opening.h"
#include "plugin/projects/workspace.h"
#include "plugin/start/app_start_service.h"

namespace {

CXmlElement* AskForEntry(CProjectList& list)
{
    // Numbers are given after the pruning, so that removed entries leave no gaps.
    PruneMissingProjects(list.Root());
    RenumberEntries(list.Root());
    CSolutionManagerDlg dialog(list);
    return dialog.DoModal() ? dialog.GetSelectedEntry() : nullptr;
}

void LetEditionPrepare(CXmlElement& entry)
{
    IAppStartInterface& edition = *CBusinessCommonTools::GetCurAppStartService();
    const ISolutionManagerEnent* listener = edition.CreateSolutionEvent(entry);
    edition.NotifySolutionEvents();
    edition.RemoveSolutionEvent(listener);
}

} // namespace

void CSolutionManageCmd::Execute()
{
    CSelToolManager::Instance().UninstallSelectTool();

    CProjectList list = CProjectList::Load();
    CXmlElement* entry = AskForEntry(list);
    // False also when the user refuses to close a dialog; the chosen entry is then not opened.
    const bool opens = entry && CloseOpenSolution();
    // The edition may download the entry anew first; a request to close the program meanwhile is carried out then.
    const bool stays = CFrameManager::GetMainFrame()->RunWithCloseHeld([&] {
        if (opens)
            LetEditionPrepare(*entry);
        list.Save();
    });
    if (!stays)
        return;

    // A failed or cancelled opening falls through to the refresh below, as does leaving the dialog
    // without a choice.
    if (opens && OpenListEntry(*entry, Cancelling::Allowed))
        return ShowWorkspace();
    CallService(&IUpdateFileManager::RefreshFileManager);
    if (OffersDrawingReview())
        ShowFilePane();
}
