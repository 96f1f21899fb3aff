#include "tests/support/sandbox.h"

#include "host/app/application.h"
#include "host/common_tools/singleton_tool.h"
#include "host/common_tools/threads/tasks_manager.h"

#include <QApplication>
#include <QDir>

Sandbox::Sandbox(int& argc, char** argv)
{
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "."},     {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"},
        {"TMPDIR", "tmp"}, {"XDG_RUNTIME_DIR", "."},
    };
    for (const auto& [variable, name] : folders) {
        const CString folder = QDir::cleanPath(m_home.filePath(name));
        QDir().mkpath(folder);
        qputenv(variable, QFile::encodeName(folder));
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    m_application = std::make_unique<QApplication>(argc, argv);
    if (const toolkit::Status prepared = CApplication::Prepare(m_home.filePath("data/brindlex")); !prepared)
        qFatal("%s", qPrintable(prepared.Reason()));
}

Sandbox::~Sandbox()
{
    ITasksManager::StopAll();
    CSingletonTool::InitSingletonList();
}

CString NewTestFolder()
{
    const CString folder = QDir::homePath() + u'/' + toolkit::NewGuid() + u'/';
    QDir().mkpath(folder);
    return folder;
}

QStringList TrashedNames()
{
    return QDir(QDir::homePath() + u"/data/Trash/files"_s)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
