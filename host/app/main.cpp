#include "host/app/application.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/framework/plugin_loader.h"
#include "host/toolkit/installation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace {

toolkit::Status PrepareFromArguments()
{
    const CString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QCommandLineOption home(u"home"_s, u"存放配置、资源库和用户工程的文件夹"_s, u"DIR"_s,
                                  dataHome + u"/brindlex"_s);
    const QCommandLineOption samples(u"samples"_s, u"该文件夹是新的时，放入示例工程和示例模型"_s);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({home, samples});
    parser.process(*qApp);

    const CString startPath = parser.value(home);
    const bool getsSamples = parser.isSet(samples) && QDir(startPath).isEmpty();
    const toolkit::Status prepared = CApplication::Prepare(startPath);
    return prepared && getsSamples ? toolkit::FillStartPath(toolkit::ShippedSamplesPath(), startPath) : prepared;
}

toolkit::Status Start(CApplication& application)
{
    if (toolkit::Status prepared = PrepareFromArguments(); !prepared)
        return prepared;
    const auto entry = sof::framework::LoadPluginLibrary(toolkit::ProgramFolder() + u"libBrindlex.so"_s);
    return entry ? application.Start(*entry) : entry.Error();
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication qt(argc, argv);
    CApplication application;
    return ReportFailure(Start(application)) ? QApplication::exec() : EXIT_FAILURE;
}
