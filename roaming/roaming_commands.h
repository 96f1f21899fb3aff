// The commands that begin a flight through the open project.
#pragma once

#include "host/platform/comand_base.h"

/// Along a route that the reviewer picks on the models.
class CSolutionCruiseCmd : public CComandBase
{
protected:
    void Execute() override;
};

/// Along a line, from one tower to another.
class AddEarthManipulator : public CComandBase
{
protected:
    void Execute() override;
};
