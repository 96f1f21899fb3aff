// Shows or hides the question pane of the open project.
#pragma once

#include "host/platform/comand_base.h"

class CQuestionChangeCmd final : public CComandBase
{
protected:
    void Execute() override;
};
