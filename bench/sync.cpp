// The sync of a login with many projects fetches every catalogue and file again. Target: the sync of 300 solutions of
// 4 projects against the tests' server, with the downloads that run at once, over the same sync one request at a
// time, is well below 1.
#include "bench/measure.h"
#include "host/platform/config_manager.h"
#include "host/toolkit/path_config.h"
#include "plugin/online/project_sync.h"
#include "tests/support/app_driver.h"
#include "tests/support/test_server.h"

namespace {

constexpr int kSolutions = 300;
constexpr int kProjects = 4;

void Serve(TestServer& server)
{
    QByteArray solutions;
    for (int s = 0; s < kSolutions; ++s) {
        QByteArray projects;
        for (int p = 0; p < kProjects; ++p) {
            const QByteArray id = QByteArray::number(s * kProjects + p + kSolutions);
            projects += QByteArray(p ? "," : "") + R"({"name":"P)" + QByteArray::number(p) + R"(","id":")" + id +
                        R"(","prjType":"变电"})";
            server.Answer("mainids=" + id,
                          {R"({"success":true,"content":[{"files":[{"name":"m.gim","id":")" + id + R"("}]}]})"});
            server.Answer("fileid=" + id, {"package " + id});
        }
        const QByteArray id = QByteArray::number(s);
        solutions += QByteArray(s ? "," : "") + R"({"name":"S)" + id + R"(","id":")" + id +
                     R"(","version":"v1","projects":[)" + projects + "]}";
        server.Answer("mainids=" + id, {R"({"success":true,"content":[]})"});
    }
    server.Answer("method=getprj&token=t", {R"({"content":[)" + solutions + "]}"});
    server.Answer("pass=p", {R"({"success":true,"content":{"token":"t","userId":"u"}})"});
}

void UseDownloadsAtOnce(int count)
{
    const CString path = CPathConfig::GetAppStartPath() + u"cfgs/bench-downloads.xml"_s;
    WriteTestFile(path, u"<Config><Setting name=\"ParallelDownloads\" value=\"%1\"/></Config>"_s.arg(count).toUtf8());
    if (const toolkit::Status loaded = CConfigManager::GetInst().LoadConfig(path); !loaded)
        qFatal("%s", qPrintable(loaded.Reason()));
}

} // namespace

int main(int argc, char** argv)
{
    const Sandbox sandbox(argc, argv);
    TestServer server;
    Serve(server);
    WriteTestFile(CPathConfig::GetAppStartPath() + u"cfgs/PluginsConfig.xml"_s,
                  R"(<Config><Setting name="AppStartService" value="APPSTARTSERVICE_XR"/>
                     <Setting name="AppStartBaseUrl" value="api?"/></Config>)");
    // The login's own sync makes the folders, so that both measured syncs find the same files on disk.
    AppDriver app([&](ModalAnswers& user) {
        user.ExpectDialog(u"login"_s, [&](QWidget& login) {
            Type(login, u"server"_s, server.Address());
            Type(login, u"user"_s, u"u"_s);
            Type(login, u"password"_s, u"p"_s);
            Press(login, u"logIn"_s);
        });
        user.ExpectDialog(u"solutionManager"_s, &QWidget::close);
    });
    if (FilesBelow(GetProjectsRoot()).filter(u"m.gim"_s).size() != kSolutions * kProjects)
        qFatal("the login did not download every package");

    const auto sync = [](int downloadsAtOnce) {
        UseDownloadsAtOnce(downloadsAtOnce);
        return Seconds([] { SyncProjectList(ServerDialect::XR); }, 2);
    };
    const double oneAtATime = sync(1);
    const double severalAtOnce = sync(4);
    Report("sync_300_solutions_of_4_projects_several_downloads_over_one_at_a_time", severalAtOnce / oneAtATime);
}
