#include "plugin/entry.h"

#include "host/platform/comand_base.h"
#include "plugin/brindlex_plugin.h"
#include "plugin/command_listener_manager.h"

#include <string_view>

namespace {

// Everything that the host reaches by name.
void RegisterWithHost()
{
    CObjectFactory& objects = GetObjectFactory();
    objects.RegisterSingle<CCommandListenerManager>(u"CommandListenerManager"_s);
}

[[maybe_unused]] const bool g_registeredAtLoad = (RegisterWithHost(), true);

} // namespace

sof::framework::IObject* createObject(const wchar_t* key)
{
    const bool isActivatorKey = key && std::wstring_view(key) == L"tarvex::rcp::app::BrindlexPlugin";
    return isActivatorKey ? new CBrindlexPlugin : nullptr;
}
