// The contract between the host and a plug-in: the library exports `createObject`, which makes its activator.
#pragma once

namespace sof::framework {

class CBundleContext;

class IObject
{
public:
    virtual ~IObject() = default;
};

class IBundleActivator : public IObject
{
public:
    virtual void start(CBundleContext& context) = 0;
    virtual void stop(CBundleContext& context) = 0;
};

/// Gives a new object, which the caller owns, or null for an unknown key.
using CreateObjectFunction = IObject* (*)(const wchar_t* key);

} // namespace sof::framework
