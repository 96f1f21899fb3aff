/*
 * Hands Execute to CSynchronizer in a lambda that only borrows the command object.
 */
#include "host/platform/comand_base.h"

#include "host/common_tools/threads/synchronizer.h"

void CComandBase::StartCommand()
{
    CSynchronizer::syncExec([this] { Execute(); });
}
