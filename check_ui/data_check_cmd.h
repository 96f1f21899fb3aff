// The commands that check the open project, unless that has been done, and show the findings.
#pragma once

#include "host/platform/comand_base.h"

class CBDDataCheckCmd : public CComandBase
{
protected:
    void Execute() override;
};

class CSDDataCheckCmd : public CComandBase
{
protected:
    void Execute() override;
};
