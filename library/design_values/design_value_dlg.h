// The design values of a substation that is being imported into the design library. 确定 stores the package there.
#pragma once

#include "host/common_tools/windows/base_dialog.h"
#include "library/lib_item.h"

class QLineEdit;

class CDesignValueDlg : public CBaseDialog
{
public:
    CDesignValueDlg(std::unique_ptr<IProject> package, CString targetPath);

    /// Stays open unless the package was stored.
    void accept() override;

private:
    QWidget* CreateGroup(const CString& title, const QStringList& keys);
    QWidget* CreateField(const CString& key);
    void WriteValues(FamNode& family);

    CLibItem m_item;
    CGimBase m_station;
    CString m_targetPath;
    std::vector<std::pair<CString, QLineEdit*>> m_fields; // by family key
    bool m_changed = false;                               // it outlasts a failed save
};
