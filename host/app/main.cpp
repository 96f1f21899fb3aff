#include "host/app/application.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/framework/plugin_loader.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>

namespace {

CString StartPathFromArguments()
{
    const CString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QCommandLineOption home(u"home"_s, u"存放配置、资源库和用户工程的文件夹"_s, u"DIR"_s,
                                  dataHome + u"/brindlex"_s);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption(home);
    parser.process(*qApp);
    return parser.value(home);
}

toolkit::Status Start(CApplication& application)
{
    if (toolkit::Status prepared = CApplication::Prepare(StartPathFromArguments()); !prepared)
        return prepared;
    const auto entry = sof::framework::LoadPluginLibrary(QApplication::applicationDirPath() + u"/libBrindlex.so"_s);
    return entry ? application.Start(*entry) : entry.Error();
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    CApplication application;
    return ReportFailure(Start(application)) ? QApplication::exec() : EXIT_FAILURE;
}
