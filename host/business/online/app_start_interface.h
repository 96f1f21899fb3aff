// How an edition of the plug-in starts. The installation's setting "AppStartService" names the one in force.
#pragma once

#include "host/business/object_factory.h"

namespace toolkit {
class CXmlElement;
}

enum class Edition { Base, KQ, GQ, XR, YM };

/// Hears that an entry of the project list is about to be opened.
class ISolutionManagerEnent
{
public:
    virtual ~ISolutionManagerEnent() = default;
    virtual void OnSolutionOpen() = 0;
};

class IAppStartInterface : public IExtendObject
{
public:
    /// The main frame exists: log in, or open the project that the launcher names.
    virtual void OnFrameReady() = 0;
    virtual void SyncOnline() = 0;
    virtual void Start() = 0;

    /// The edition's listener for the entry, which the service keeps; null for an edition that has none.
    virtual ISolutionManagerEnent* CreateSolutionEvent(toolkit::CXmlElement& entry) = 0;
    virtual void RemoveSolutionEvent(const ISolutionManagerEnent* listener) = 0;
    virtual void ClearSolutionEvents() = 0;
    virtual void NotifySolutionEvents() = 0;

    virtual bool IsGisServerConnected() const = 0;
    virtual void SetGisServerConnected(bool connected) = 0;

    virtual Edition GetEditionId() const = 0;
};

namespace CBusinessCommonTools {

/// Null when the setting names no registered edition.
IAppStartInterface* GetCurAppStartService();

} // namespace CBusinessCommonTools
