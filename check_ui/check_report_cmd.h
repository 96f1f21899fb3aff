// The command that writes the check report of the first package into its project's "评审记录/附件".
#pragma once

#include "host/platform/comand_base.h"

class IGim;

class CCheckReportCmd : public CComandBase
{
public:
    /// Runs the check first when the item has no results. A null item has no report.
    static void CheckAndReport(const IGim* item);

protected:
    void Execute() override;
};
