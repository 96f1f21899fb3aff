// The plug-in's activator: it prepares configuration and services, and installs the main-frame listener.
#pragma once

#include "host/framework/bundle_activator.h"
#include "host/framework/bundle_context.h"

class CBrindlexPlugin final : public sof::framework::IBundleActivator
{
public:
    CBrindlexPlugin();
    ~CBrindlexPlugin() override;

    /// The newest activator; null while there is none.
    static CBrindlexPlugin* GetInstance();

    /// A service of the host or of a plug-in; empty before the start, or when there is no such service.
    template <class Service>
    static std::shared_ptr<Service> GetService(const CString& name)
    {
        const CBrindlexPlugin* plugin = GetInstance();
        return plugin && plugin->m_context ? plugin->m_context->GetService<Service>(name) : nullptr;
    }

    void start(sof::framework::CBundleContext& context) override;
    void stop(sof::framework::CBundleContext& context) override;

private:
    sof::framework::CBundleContext* m_context = nullptr;
};
