/*
 * Runs the host in a throwaway home and swaps that home for a fresh one on request. The
 * environment variables carry the home to Qt and the host, so MakeHome sets them before the
 * application is prepared or given its new start path. ForgetHome clears the process-wide state
 * first, while the old folder and the QApplication still exist. The folder helpers at the end
 * follow HOME and so refer to the current home.
 */
#include "tests/support/sandbox.h"

#include "host/app/application.h"
#include "host/business/object_factory.h"
#include "host/business/online/app_start_data_tool.h"
#include "host/common_tools/singleton_tool.h"
#include "host/common_tools/threads/tasks_manager.h"
#include "host/gim/gim_cache_mgr.h"
#include "host/gim/package/gim_file_reader.h"
#include "host/platform/config_manager.h"
#include "scoring/library/intell_score_lib_store.h"

#include <QApplication>
#include <QDir>

namespace {

void Check(const toolkit::Status& prepared)
{
    // The reason goes in as an argument, so a percent sign in it is not taken as a format.
    if (!prepared)
        qFatal("%s", qPrintable(prepared.Reason()));
}

} // namespace

Sandbox::Sandbox(int& argc, char** argv)
{
    // The caches are the libraries' (shaders, fonts), which keep their folder for the whole process.
    const CString cache = m_root.filePath(u"cache"_s);
    QDir().mkpath(cache);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    MakeHome();
    // QApplication reads the platform and folder variables, so they have to be set by now.
    m_application = std::make_unique<QApplication>(argc, argv);
    Check(CApplication::Prepare(StartPath()));
}

Sandbox::~Sandbox()
{
    // Runs before the members go: posted events still need m_application, and m_root deletes the
    // folders last.
    ForgetHome();
}

void Sandbox::Renew()
{
    ForgetHome();
    QDir(m_home).removeRecursively();
    MakeHome();
    Check(CApplication::UseStartPath(StartPath()));
}

CString Sandbox::StartPath() const
{
    return m_home + u"/data/brindlex"_s;
}

void Sandbox::MakeHome()
{
    // The counter gives each home a new path (0, 1, 2), so a path kept from an earlier home cannot
    // lead into the present one.
    m_home = m_root.filePath(QString::number(m_homes++));
    QDir().mkpath(m_home);
    // The home doubles as XDG_RUNTIME_DIR, which Qt expects to be open to its owner alone.
    QFile::setPermissions(m_home, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "."},     {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "config"},
        {"TMPDIR", "tmp"}, {"XDG_RUNTIME_DIR", "."},
    };
    for (const auto& [variable, name] : folders) {
        const CString folder = QDir::cleanPath(m_home + u'/' + QString::fromLatin1(name));
        QDir().mkpath(folder);
        qputenv(variable, QFile::encodeName(folder));
    }
}

// What the process keeps beyond one run of the host, returned to its state at the start.
void Sandbox::ForgetHome()
{
    ITasksManager::StopAll();
    // What the workers left for the UI thread still belongs to the old objects.
    QCoreApplication::sendPostedEvents();
    // Deferred deletions need a call of their own outside an event loop. Coming second, it also
    // takes the objects that the events above passed to deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CSingletonTool::InitSingletonList();
    GetObjectFactory().RenewSingles();
    CConfigManager::GetInst() = {};
    CAppStartDataTool::Instance().InitData();
    CGimCacheMgr::Instance().ClearAllGimCache();
    CGimFileReader::SetPackage(nullptr);
    CIntellScoreLibStore::Instance().Forget();
}

CString NewTestFolder()
{
    const CString folder = QDir::homePath() + u'/' + toolkit::NewGuid() + u'/';
    QDir().mkpath(folder);
    return folder;
}

QStringList TrashedNames()
{
    // XDG_DATA_HOME is the home's data folder, and the desktop trash keeps its items in
    // Trash/files below it. Without that folder the list is empty.
    return QDir(QDir::homePath() + u"/data/Trash/files"_s)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
