/*
 * A map from names to shared services behind one mutex; GetService looks up by name through Find
 * and then casts to the wanted type.
 */
#include "host/framework/bundle_context.h"

namespace sof::framework {

CBundleContext& CBundleContext::Instance()
{
    static CBundleContext context;
    return context;
}

void CBundleContext::RegisterService(const CString& name, std::shared_ptr<IService> service)
{
    const std::scoped_lock lock(m_mutex);
    m_services[name] = std::move(service);
}

std::shared_ptr<IService> CBundleContext::Find(const CString& name) const
{
    // The pointer is copied under the lock, so a service that is replaced later lives on for those
    // who hold it.
    const std::scoped_lock lock(m_mutex);
    const auto found = m_services.find(name);
    return found == m_services.end() ? nullptr : found->second;
}

} // namespace sof::framework
