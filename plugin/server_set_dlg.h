// "CMD_SERVERSET" and its dialog, in which the user names the map server. Only a server that answers is stored.
#pragma once

#include "host/common_tools/windows/base_dialog.h"
#include "host/platform/comand_base.h"

class QLineEdit;

class CServerSetDlg final : public CBaseDialog
{
public:
    CServerSetDlg();

    void accept() override;

private:
    QLineEdit* m_address;
};

class CServerSetCmd final : public CComandBase
{
    void Execute() override;
};
