/*
 * Opens the library window for each of the three commands through one helper, which clears the
 * selection, the property band and the select tool first; the design and device commands run it
 * only if CheckGims agrees, while the model command does so unconditionally.
 */
#include "library/library_commands.h"

#include "host/business/solution/solution_tools.h"
#include "host/business/update_services.h"
#include "host/views/tools/sel_tool_manager.h"
#include "library/uni_lib_dlg.h"
#include "shared/workspace_pane.h"

namespace {

void OpenLibrary(const LibraryKind& kind)
{
    ResetHighlightAndSelection();
    CallService(&IUpdatePropertyBand::ClearProperty);
    CSelToolManager::Instance().UninstallSelectTool();
    if (CDlgMgrTool::CloseDialog())
        CUniLibDlg(kind).DoModal();
}

} // namespace

void CUniDesLibCmd::Execute()
{
    if (CBusinessCommonTools::CheckGims())
        OpenLibrary(kDesignLibrary);
}

void CUniDevLibCmd::Execute()
{
    if (CBusinessCommonTools::CheckGims())
        OpenLibrary(kDeviceLibrary);
}

void CCommonModleLibCmd::Execute()
{
    OpenLibrary(kModelLibrary);
}
