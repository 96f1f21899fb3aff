// The login state of this run. The UI thread writes it before any download starts; workers only read it.
#pragma once

#include "host/toolkit/text.h"

#include <QHash>

#include <optional>

struct LoginSession
{
    CString serverAddr; ///< with its scheme, and ending with "/"
    CString token;
    CString userName;
    CString userId;
};

class CAppStartDataTool
{
public:
    static CAppStartDataTool& Instance();

    /// Offline, and knowing nothing of any server.
    void InitData() { *this = {}; }

    void SetOnLineLogin(LoginSession session) { m_session = std::move(session); }
    bool IsOnLineLogin() const { return m_session.has_value(); }
    /// All empty while offline.
    LoginSession GetSession() const { return m_session.value_or(LoginSession()); }

    /// What follows the server's address in every query; a setting of the installation.
    static CString GetAppStartBaseUrl();

    /// The specialities in which the user reviews a project, by group.
    void SetReviewSpecias(const CString& projectId, const CString& value, const CString& group);
    QStringList GetReviewSpecias(const CString& projectId, const CString& group) const;

private:
    std::optional<LoginSession> m_session;
    QHash<std::pair<CString, CString>, QStringList> m_specialities;
};
