// Downloading a file from the review server writes it to disk as it arrives. Target: the peak memory of downloading
// 500 MB, over that of 5 MB, is at most 1.2. The server runs in a process of its own, so that its copy of the files is
// not counted.
#include "bench/measure.h"
#include "host/business/online/parse_url_service.h"
#include "tests/support/sandbox.h"
#include "tests/support/test_server.h"

#include <QCoreApplication>
#include <QProcess>

#include <csignal>
#include <string>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int kSizes[] = {5, 500};

QByteArray FileId(int megabytes)
{
    return "fileid=" + QByteArray::number(megabytes);
}

/// Serves a file of each size until it is ended or the bench ends, however that ends, and first prints its address.
int Serve(int argc, char** argv, pid_t bench)
{
    // A bench that fails ends at once, without ending what it started.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != bench)
        return 1;
    const QCoreApplication application(argc, argv);
    TestServer server;
    for (const int megabytes : kSizes)
        server.Answer(FileId(megabytes), {QByteArray(qsizetype(megabytes) << 20, 'g')});
    std::printf("%s\n", qPrintable(server.Address()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::string_view(argv[1]) == "serve")
        return Serve(argc, argv, pid_t(std::stol(argv[2])));

    const Sandbox sandbox(argc, argv);
    QProcess server;
    server.start(QCoreApplication::applicationFilePath(), {u"serve"_s, CString::number(getpid())});
    if (!server.waitForReadyRead(60'000))
        qFatal("the server did not start");
    const CString address = u"http://"_s + CString::fromUtf8(server.readLine().trimmed()) + u"/api?"_s;

    const CString folder = NewTestFolder();
    std::vector<double> peaks;
    for (const int megabytes : kSizes) {
        const CString path = folder + CString::number(megabytes) + u".bin"_s;
        peaks.push_back(PeakMegabytes([&] {
            if (const toolkit::Status downloaded = IParseUrlService::Get().Download(address + FileId(megabytes), path);
                !downloaded)
                qFatal("%s", qPrintable(downloaded.Reason()));
        }));
        if (QFileInfo(path).size() != qint64(megabytes) << 20)
            qFatal("the download is incomplete");
    }
    server.kill();
    server.waitForFinished();
    Report("download_peak_memory_500_over_5_mb", peaks[1] / peaks[0]);
}
