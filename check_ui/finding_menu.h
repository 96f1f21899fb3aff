// The right-click menu of a list of findings, which opens the selected finding's files or its standard document. The
// names in a finding come from the package or its cache file, so none is trusted to stay inside a folder.
#pragma once

class CTreeListCtrl;
class IGim;
class QPoint;

enum class FindingMenu {
    Files,
    FilesOrGeometry, ///< a location without extension opens the folder of the package's geometry files
    FilesAndStandard,
};

void ShowFindingMenu(FindingMenu kind, CTreeListCtrl& list, const IGim& item, const QPoint& screenPosition);
