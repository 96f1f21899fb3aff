#include "host/app/application.h"
#include "host/common_tools/windows/application_look.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/framework/plugin_loader.h"
#include "host/platform/home_lock.h"
#include "host/toolkit/installation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace {

/// The program's options. They are read twice: for help before anything needs a display, and then for the start.
struct StartOptions
{
    // Not Qt's help option, which also offers a help with the options of the windows: that one needs the display.
    // Its longer name still gives this help, without a line of its own.
    StartOptions()
    {
        helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOptions({help, helpAll, home, samples});
    }

    QCommandLineOption help{{u"h"_s, u"help"_s, u"?"_s}, u"显示各选项的说明"_s};
    QCommandLineOption helpAll{u"help-all"_s, u"显示各选项的说明"_s};
    QCommandLineOption home{u"home"_s, u"存放配置、资源库和用户工程的文件夹"_s, u"DIR"_s,
                            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/brindlex"_s};
    QCommandLineOption samples{u"samples"_s, u"该文件夹是新的时，放入示例工程和示例模型"_s};
    QCommandLineParser parser;
};

/// The windows' application ends the program where there is no display, so help is given before it exists.
void PrintHelpIfAsked(int argc, char** argv)
{
    const QCoreApplication core(argc, argv);
    StartOptions options;
    // Other faults of the arguments, and the options of the windows, wait for the start.
    std::ignore = options.parser.parse(QCoreApplication::arguments());
    if (options.parser.isSet(options.help) || options.parser.isSet(options.helpAll))
        options.parser.showHelp();
}

/// Holds the home from before anything is written into it until the program ends.
toolkit::Status PrepareFromArguments(std::optional<qmr::platform::CHomeLock>& home)
{
    StartOptions options;
    options.parser.process(*qApp);

    const CString startPath = options.parser.value(options.home);
    const bool getsSamples = options.parser.isSet(options.samples) && QDir(startPath).isEmpty();
    // As the application prepares itself, but with the home held in between, and a refusal in the program's look.
    ApplyApplicationLook();
    auto lock = qmr::platform::CHomeLock::Take(startPath);
    if (!lock)
        return lock.Error();
    home.emplace(std::move(*lock));
    const toolkit::Status prepared = CApplication::UseStartPath(startPath);
    return prepared && getsSamples ? toolkit::FillStartPath(toolkit::ShippedSamplesPath(), startPath) : prepared;
}

toolkit::Status Start(CApplication& application, std::optional<qmr::platform::CHomeLock>& home)
{
    if (toolkit::Status prepared = PrepareFromArguments(home); !prepared)
        return prepared;
    const auto entry = sof::framework::LoadPluginLibrary(toolkit::ProgramFolder() + u"libBrindlex.so"_s);
    return entry ? application.Start(*entry) : entry.Error();
}

} // namespace

int main(int argc, char** argv)
{
    PrintHelpIfAsked(argc, argv);
    const QApplication qt(argc, argv);
    std::optional<qmr::platform::CHomeLock> home;
    CApplication application;
    return ReportFailure(Start(application, home)) ? QApplication::exec() : EXIT_FAILURE;
}
