// The commands that bring up the panes, the node viewer and the pick tool.
#pragma once

#include "host/platform/comand_base.h"

class CFileManagementCmd final : public CComandBase
{
    void Execute() override;
};

class ModelStructureCmd final : public CComandBase
{
    void Execute() override;
};

class CPropertyBandCmd final : public CComandBase
{
    void Execute() override;
};

class CSelectToolCmd final : public CComandBase
{
    void Execute() override;
};

/// Shows the viewer, or hides it when it is shown.
class CNodeViewCmd final : public CComandBase
{
    void Execute() override;
};
