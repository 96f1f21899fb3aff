// "CMD_PROGRAMMEMANAGER": runs the project manager, and opens the entry that the user chose there.
#pragma once

#include "host/platform/comand_base.h"

class CSolutionManageCmd final : public CComandBase
{
    void Execute() override;
};
