/*
 * Implements the parser and export services and registers one instance of each. All callers share
 * the parser instance, so Stop reaches the parses of every thread that are running on it.
 */
#include "host/gim/gim_services.h"

#include "host/gim/parser/package_parser.h"

#include <atomic>

namespace {

class CGIMParserService final : public IGIMParserService
{
public:
    toolkit::Result<std::unique_ptr<IProject>> Parse(const CString& path) override
    {
        return qmr::gim::ParsePackage(path, {.withIfcContent = true, .isCancelled = StopTest()});
    }

    toolkit::Result<std::unique_ptr<IProject>> ParseSimple(const CString& path) override
    {
        return qmr::gim::ParsePackage(path, {.withIfcContent = false, .isCancelled = StopTest()});
    }

    void Stop() override { ++m_stopCount; }

private:
    /// A stop does not reach the parses that begin after it.
    std::function<bool()> StopTest() const
    {
        // With the count at 4, a parse remembers 4, and a Stop that makes it 5 cancels it, while a
        // later parse starts from 5 and runs on. A plain flag would have to be reset, which could
        // revive a parse that was meant to stop. The test reads the service's counter, so the
        // service must outlive the parse.
        return [this, atStart = m_stopCount.load()] { return m_stopCount != atStart; };
    }

    std::atomic<unsigned> m_stopCount = 0;
};

class CGIMExportService final : public IGIMExportService
{
public:
    toolkit::Status Export(const CString& path, const IProject& project) override
    {
        // The package is built completely in memory first, so a failure here returns before the
        // file is touched.
        const auto bytes = project.ToBytes();
        if (!bytes)
            return bytes.Error();
        return toolkit::ReplaceFile(path, *bytes);
    }
};

} // namespace

void RegisterGimServices(sof::framework::CBundleContext& context)
{
    context.RegisterService(IGIMParserService::kName, std::make_shared<CGIMParserService>());
    context.RegisterService(IGIMExportService::kName, std::make_shared<CGIMExportService>());
}
