// The ribbon's commands for scoring.
#pragma once

#include "host/platform/comand_base.h"

/// Has the user pick a package, checks it if that has not been done, and opens the scoring dialog on its statistics.
class CAssistScoreCmd final : public CComandBase
{
    void Execute() override;
};

/// Fills and opens the design-quality sheet.
class CQualityScoreCmd final : public CComandBase
{
    void Execute() override;
};

/// Shows or hides the window of the review libraries.
class CIntellReviewLibCmd final : public CComandBase
{
    void Execute() override;
};
