// Closes what is open.
#pragma once

/// Closes dialogs and panes, then the solution and everything that was kept about it. False, with the solution still
/// open, when the user chose to keep a dialog with unsaved work.
bool CloseOpenSolution();
