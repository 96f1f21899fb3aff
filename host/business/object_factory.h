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
};

/// Hands out the same instance every time.
template <std::derived_from<IExtendObject> Object>
class ObjectSingleCreatorProxy final : public IObjectCreator
{
public:
    IExtendObject* CreateObject() override
    {
        m_instance.SetCreated();
        return &m_instance;
    }

private:
    Object m_instance;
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
