// Extension objects: host and plug-ins register them by name, and anybody finds one and casts it to its interface.
#pragma once

#include "host/toolkit/text.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

class IExtendObject
{
public:
    virtual ~IExtendObject() = default;

    /// Whether a creator has handed the object out.
    bool IsCreated() const { return m_created; }
    void SetCreated() { m_created = true; }

    const CString& GetName() const { return m_name; }
    void SetName(CString name) { m_name = std::move(name); }

private:
    std::atomic<bool> m_created = false;
    CString m_name;
};

class IObjectCreator
{
public:
    virtual ~IObjectCreator() = default;
    virtual IExtendObject* CreateObject() = 0;
    /// Forgets the instance that it handed out, if it keeps one.
    virtual void Renew() {}
};

/// Hands out the same instance every time.
template <std::derived_from<IExtendObject> Object>
class ObjectSingleCreatorProxy final : public IObjectCreator
{
public:
    IExtendObject* CreateObject() override
    {
        m_instance->SetCreated();
        return m_instance.get();
    }

    void Renew() override { m_instance = std::make_unique<Object>(); }

private:
    std::unique_ptr<Object> m_instance = std::make_unique<Object>();
};

class CObjectFactory
{
public:
    /// Replaces a creator of the same name.
    void Register(const CString& name, std::unique_ptr<IObjectCreator> creator);

    template <class Object>
    void RegisterSingle(const CString& name)
    {
        Register(name, std::make_unique<ObjectSingleCreatorProxy<Object>>());
    }

    /// Replaces every instance that is handed out again and again by a new one, as a new process would have it. Nobody
    /// may still hold one.
    void RenewSingles();

    /// Null for an unknown name or another interface. Any thread may ask.
    template <class Interface = IExtendObject>
    Interface* Find(const CString& name) const
    {
        return dynamic_cast<Interface*>(Create(name));
    }

private:
    IExtendObject* Create(const CString& name) const;

    mutable std::mutex m_mutex;
    std::map<CString, std::unique_ptr<IObjectCreator>> m_creators;
};

CObjectFactory& GetObjectFactory();
