// Named singletons that live as long as one open project: closing it deletes them all, and the next use makes new ones.
#pragma once

#include "host/toolkit/text.h"

#include <functional>
#include <memory>

class CSingletonBase
{
public:
    virtual ~CSingletonBase() = default;
};

class CSingletonTool
{
public:
    /// The singleton of that name, made on first use. Any thread may ask.
    template <std::derived_from<CSingletonBase> Singleton>
    static Singleton& Get(const CString& name)
    {
        return static_cast<Singleton&>(FindOrRegister(name, [] { return std::make_unique<Singleton>(); }));
    }

    static bool Has(const CString& name);

    /// Deletes every singleton, the newest first. No worker may be using one.
    static void InitSingletonList();

private:
    static CSingletonBase& FindOrRegister(const CString& name,
                                          const std::function<std::unique_ptr<CSingletonBase>()>& create);
};
