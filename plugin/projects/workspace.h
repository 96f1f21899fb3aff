// The ribbon categories and the panes that go with what is open.
#pragma once

/// Shows the ribbon categories for the solution or project that has just been opened.
void SwitchReviewRibbon();

/// Whether the edition reviews a project that has no package by its drawings.
bool OffersDrawingReview();

/// Brings up the panes and tools of a solution whose first model is on show.
void ShowWorkspace();
void ShowFilePane();

/// Hides every pane and returns the ribbon to project management.
void CloseSolutionPanes();
