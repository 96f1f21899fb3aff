// The extension objects through which host and plug-ins refresh the workspace panes without knowing their classes.
#pragma once

#include "host/business/object_factory.h"

class CGimBase;

/// Hears that the file pane changed which GIM files are shown.
class ICommandListener
{
public:
    virtual ~ICommandListener() = default;
    virtual void Notify() = 0;
};

class ICommandListenerManager : public IExtendObject
{
public:
    static inline const CString kName = u"CommandListenerManager"_s;

    virtual void AddListener(std::unique_ptr<ICommandListener> listener) = 0;
    /// Deletes the listener if it is in the list.
    virtual void RemoveListener(const ICommandListener* listener) = 0;
    virtual void ClearListeners() = 0;
    virtual void NotifyListeners() = 0;
};

class IUpdateFileManager : public IExtendObject
{
public:
    static inline const CString kName = u"FileManagerService"_s;

    virtual void RefreshFileManager() = 0;
};

class IUpdateModelStructure : public IExtendObject
{
public:
    static inline const CString kName = u"ModelStructureService"_s;

    /// Any thread may call it; it never waits for the UI thread.
    virtual void AddParsedFiles(const QStringList& baseNames) = 0;
};

class IUpdateProjList : public IExtendObject
{
public:
    static inline const CString kName = u"ProjListService"_s;

    virtual void ShowProjList() = 0;
};

class IUpdatePropertyBand : public IExtendObject
{
public:
    static inline const CString kName = u"PropertyBandService"_s;

    virtual void RefreshFromSelection() = 0;
    virtual void ShowGim(const CGimBase& element) = 0;
    virtual void ShowProperty(const CGimBase& element, bool resetSelection) = 0;
    /// Empties the band, and resets highlight and selection.
    virtual void ClearProperty() = 0;
};

/// Calls an operation of one of these objects, if it is registered: `CallService(&IUpdatePropertyBand::ClearProperty)`.
template <class Service, class... Parameters, class... Arguments>
void CallService(void (Service::*operation)(Parameters...), Arguments&&... arguments)
{
    if (auto* service = GetObjectFactory().Find<Service>(Service::kName))
        (service->*operation)(std::forward<Arguments>(arguments)...);
}
