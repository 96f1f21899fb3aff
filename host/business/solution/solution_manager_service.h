// The host's project service, which holds the one open solution. It works with or without a 3D view.
#pragma once

#include "host/business/object_factory.h"
#include "host/business/solution/solution.h"
#include "host/toolkit/result.h"

/// The name of the service in the object factory.
inline const CString kSolutionManagerService = u"SolutionManagerService"_s;
/// The task queue for work on the open solution's items. It is stopped, and waited for, before they are deleted.
inline const CString kSolutionTaskQueue = u"SolutionManager"_s;

class ISolutionManagerService : public IExtendObject
{
public:
    /// Null when the host's services are not registered.
    static ISolutionManagerService* Find();

    /// The current solution of that service, or null.
    static CSolution* FindCurSolution();

    /// Closes what is open and opens another solution, whose items are not loaded yet. When the folder is missing,
    /// it fails and what is open stays open.
    virtual toolkit::Result<CSolution*> OpenSolution(const SolutionInfo& info) = 0;

    /// Null when nothing is open. Any thread may ask.
    virtual CSolution* GetCurSolution() const = 0;

    /// Also returns the 3D view to its state at start: tools, selection, highlights, added nodes and layers end with
    /// the solution. A worker may call it.
    virtual void CloseSolution() = 0;
};

/// Puts the service into the object factory.
void RegisterSolutionManagerService();
