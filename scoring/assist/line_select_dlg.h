// "GIM选择": the user picks the package to score.
#pragma once

#include "host/common_tools/windows/base_dialog.h"

class IGim;
class QComboBox;

class CLineSelectDlg final : public CBaseDialog
{
public:
    explicit CLineSelectDlg(std::vector<IGim*> items);

    /// Null when there is no item.
    IGim* GetSelectedItem() const;

private:
    std::vector<IGim*> m_items; ///< sorted by name
    QComboBox* m_names;
};
