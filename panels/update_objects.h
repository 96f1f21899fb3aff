// The extension objects through which others refresh the panes.
#pragma once

#include "host/business/update_services.h"

class CUpdateFileManager final : public IUpdateFileManager
{
public:
    void RefreshFileManager() override;
};

/// Calls that come before the UI thread has got round to the first are served by one rebuild.
class CUpdateModelStructure final : public IUpdateModelStructure
{
public:
    void AddParsedFiles(const QStringList& baseNames) override;

private:
    void UpdateTree();

    std::mutex m_mutex;
    std::optional<QStringList> m_pending; ///< there is a list while a rebuild is queued
};

class CUpdateProjList final : public IUpdateProjList
{
public:
    void ShowProjList() override;
};

class CUpdatePropertyBand final : public IUpdatePropertyBand
{
public:
    void RefreshFromSelection() override;
    void ShowGim(const CGimBase& element) override;
    void ShowProperty(const CGimBase& element, bool resetSelection) override;
    void ClearProperty() override;
};
