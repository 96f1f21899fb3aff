// The five editions of the plug-in. Four log in and differ only in the review server that they speak to; GQ is
// launched from a web page with the project to open.
#pragma once

#include "host/business/online/app_start_interface.h"
#include "plugin/online/review_server.h"

/// The edition in force; when there is none, tells the user and answers null.
IAppStartInterface* RequireAppStartService();

/// Gives the frame its title, and leaves only project management on the ribbon.
void EnterMainFrame(const CString& title);

class CAppStartInterface : public IAppStartInterface
{
public:
    explicit CAppStartInterface(Edition edition = Edition::Base, std::optional<ServerDialect> dialect = {})
        : m_edition(edition), m_dialect(dialect)
    {
    }

    void OnFrameReady() override;
    void SyncOnline() override;
    void Start() override;

    ISolutionManagerEnent* CreateSolutionEvent(toolkit::CXmlElement& entry) override;
    void RemoveSolutionEvent(const ISolutionManagerEnent* listener) override;
    void ClearSolutionEvents() override { m_listeners.clear(); }
    void NotifySolutionEvents() override;

    bool IsGisServerConnected() const override { return m_gisServerConnected; }
    void SetGisServerConnected(bool connected) override { m_gisServerConnected = connected; }
    Edition GetEditionId() const override { return m_edition; }

private:
    Edition m_edition;
    std::optional<ServerDialect> m_dialect; ///< none for an edition that keeps no project list on a server
    std::vector<std::unique_ptr<ISolutionManagerEnent>> m_listeners;
    bool m_gisServerConnected = false;
};

template <Edition edition, ServerDialect dialect>
struct COnlineEdition final : CAppStartInterface
{
    COnlineEdition() : CAppStartInterface(edition, dialect) {}
};

using CAppStartImplKQ = COnlineEdition<Edition::KQ, ServerDialect::KQ>;
using CAppStartImplXR = COnlineEdition<Edition::XR, ServerDialect::XR>;
using CAppStartImplYM = COnlineEdition<Edition::YM, ServerDialect::XR>;
