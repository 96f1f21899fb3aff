/*
 * Keeps one creator per name behind a mutex. Pointers handed out stay the creator's property, so
 * replacing or renewing a creator ends them.
 */
#include "host/business/object_factory.h"

void CObjectFactory::Register(const CString& name, std::unique_ptr<IObjectCreator> creator)
{
    const std::scoped_lock lock(m_mutex);
    m_creators[name] = std::move(creator);
}

void CObjectFactory::RenewSingles()
{
    const std::scoped_lock lock(m_mutex);
    // Objects are built under the lock, so their constructors must not call the factory.
    for (const auto& [name, creator] : m_creators)
        creator->Renew();
}

IExtendObject* CObjectFactory::Create(const CString& name) const
{
    const std::scoped_lock lock(m_mutex);
    const auto found = m_creators.find(name);
    return found == m_creators.end() ? nullptr : found->second->CreateObject();
}

CObjectFactory& GetObjectFactory()
{
    static CObjectFactory factory;
    return factory;
}
