// The commands that open the three universal libraries.
#pragma once

#include "host/platform/comand_base.h"

class CUniDesLibCmd : public CComandBase
{
    void Execute() override;
};

class CUniDevLibCmd : public CComandBase
{
    void Execute() override;
};

class CCommonModleLibCmd : public CComandBase
{
    void Execute() override;
};
