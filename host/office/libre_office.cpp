#include "host/office/libre_office.h"

#include "host/toolkit/files.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>

#include <unistd.h>

namespace office {
namespace {

constexpr int kTimeoutMilliseconds = 180'000;

bool RunToEnd(const CString& program, const QStringList& arguments)
{
    QProcess process;
    // The launcher hands over to a child, so a time-out has to end the whole group.
    process.setChildProcessModifier([] { setsid(); });
    process.start(program, arguments);
    if (process.waitForFinished(kTimeoutMilliseconds))
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (process.processId() > 0) {
        kill(-pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
    }
    return false;
}

} // namespace

toolkit::Result<QByteArray> ConvertWithLibreOffice(const CString& path, const CString& format)
{
    const CString program = QStandardPaths::findExecutable(u"soffice"_s);
    if (program.isEmpty())
        return toolkit::Failure{u"未安装LibreOffice，无法转换“%1”！"_s.arg(path)};

    // With the user's own profile, a running LibreOffice would take the job and we would not learn its end.
    const QTemporaryDir scratch;
    const CString profile = QUrl::fromLocalFile(scratch.filePath(u"profile"_s)).toString(QUrl::FullyEncoded);
    const CString outputFolder = scratch.filePath(u"output"_s);
    const bool ran = scratch.isValid() &&
                     RunToEnd(program, {u"-env:UserInstallation="_s + profile, u"--headless"_s, u"--convert-to"_s,
                                        format, u"--outdir"_s, outputFolder, QFileInfo(path).absoluteFilePath()});
    const QStringList outputs = toolkit::ReadDirectory(outputFolder, toolkit::Depth::Children);
    if (!ran || outputs.isEmpty())
        return toolkit::Failure{u"无法转换“%1”！"_s.arg(path)};
    return toolkit::ReadFile(outputs.first());
}

} // namespace office
