// The service that lists the universal libraries, parses their packages and builds the elements of designs, devices
// and towers. It has no state, so any thread may use it.
#pragma once

#include "host/framework/bundle_context.h"
#include "library/lib_item.h"

#include <atomic>

/// A whole library: its tree, and those of its packages that could be parsed and built.
struct LibCollection
{
    std::unique_ptr<KNode> tree;
    std::vector<std::unique_ptr<CLibItem>> items;
};

class IResLibToolService : public sof::framework::IService
{
public:
    using ParsedGim = toolkit::Result<std::unique_ptr<IProject>>;
    using Builder = bool (IResLibToolService::*)(const CGimRoot&, const IProject&) const;

    static inline const CString kName = u"service_ResLibToolService"_s;

    /// The registered service, which exists from the plug-in's start to its stop.
    static std::shared_ptr<IResLibToolService> Find();

    virtual std::unique_ptr<KNode> BuildLibTree(const CString& folder) const = 0;

    virtual LibCollection CollectDesignItems(const CString& folder) const = 0;
    /// The roots of devices and of models carry the paths of their packages.
    virtual LibCollection CollectDeviceItems(const CString& folder, const std::atomic<bool>& cancelled) const = 0;
    virtual LibCollection CollectModelItems(const CString& folder) const = 0;

    virtual ParsedGim ParseGim(const CString& path) const = 0;
    /// The same without the content of IFC files.
    virtual ParsedGim ParseGimSimple(const CString& path) const = 0;

    /// The builders fill an empty root. They refuse a package unless it holds exactly one thing.
    virtual bool BuildStationNodes(const CGimRoot& root, const IProject& package) const = 0;
    virtual bool BuildDeviceNodes(const CGimRoot& root, const IProject& package) const = 0;
    virtual bool BuildTowerNodes(const CGimRoot& root, const IProject& package) const = 0;
};

class CResLibToolService final : public IResLibToolService
{
public:
    std::unique_ptr<KNode> BuildLibTree(const CString& folder) const override;

    LibCollection CollectDesignItems(const CString& folder) const override;
    LibCollection CollectDeviceItems(const CString& folder, const std::atomic<bool>& cancelled) const override;
    LibCollection CollectModelItems(const CString& folder) const override;

    ParsedGim ParseGim(const CString& path) const override;
    ParsedGim ParseGimSimple(const CString& path) const override;

    bool BuildStationNodes(const CGimRoot& root, const IProject& package) const override;
    bool BuildDeviceNodes(const CGimRoot& root, const IProject& package) const override;
    bool BuildTowerNodes(const CGimRoot& root, const IProject& package) const override;

private:
    LibCollection Collect(const CString& folder, Builder build, const std::atomic<bool>& cancelled = false) const;
};
