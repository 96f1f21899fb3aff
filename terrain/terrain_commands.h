// The commands of terrain and earthwork.
#pragma once

#include "host/platform/comand_base.h"

/// Fits terrain to the project's one package, and shows it.
class CSimulateTerrainCmd final : public CComandBase
{
    void Execute() override;
};

/// Brings up the terrain pane.
class CTerrainManageCmd final : public CComandBase
{
    void Execute() override;
};

/// The earthwork of a line's foundations.
class CEarthCubicMeterCmd final : public CComandBase
{
    void Execute() override;
};

/// The earthwork of a substation's foundations.
class CDevEarthCubicMeterCmd final : public CComandBase
{
    void Execute() override;
};
