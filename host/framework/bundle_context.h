// The registry in which host and plug-ins offer services to one another by name. Any thread may use it.
#pragma once

#include "host/toolkit/text.h"

#include <map>
#include <memory>
#include <mutex>

namespace sof::framework {

class IService
{
public:
    virtual ~IService() = default;
};

class CBundleContext
{
public:
    /// The process's registry, which every activator is started with.
    static CBundleContext& Instance();

    /// Replaces a service of the same name.
    void RegisterService(const CString& name, std::shared_ptr<IService> service);

    /// Empty when nothing of that type is registered under the name.
    template <class Service>
    std::shared_ptr<Service> GetService(const CString& name) const
    {
        return std::dynamic_pointer_cast<Service>(Find(name));
    }

private:
    std::shared_ptr<IService> Find(const CString& name) const;

    mutable std::mutex m_mutex;
    std::map<CString, std::shared_ptr<IService>> m_services;
};

} // namespace sof::framework
