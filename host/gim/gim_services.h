// The services that parse and write GIM packages. Any number of threads may use them at once.
#pragma once

#include "host/framework/bundle_context.h"
#include "host/gim/parser/gim_project.h"

class IGIMParserService : public sof::framework::IService
{
public:
    static inline const CString kName = u"service_GIMParserService"_s;

    /// Missing files and circular references cost only their branch of the model.
    virtual toolkit::Result<std::unique_ptr<IProject>> Parse(const CString& path) = 0;
    /// The same without the content of IFC files.
    virtual toolkit::Result<std::unique_ptr<IProject>> ParseSimple(const CString& path) = 0;
    /// Makes the parses that are running fail soon.
    virtual void Stop() = 0;
};

class IGIMExportService : public sof::framework::IService
{
public:
    static inline const CString kName = u"service_GIMExportService"_s;

    /// Writes the package with the family values that were set. On failure a file at the path is untouched.
    virtual toolkit::Status Export(const CString& path, const IProject& project) = 0;
};

void RegisterGimServices(sof::framework::CBundleContext& context);
