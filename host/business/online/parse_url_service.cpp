#include "host/business/online/parse_url_service.h"

#include "host/platform/config_manager.h"
#include "host/toolkit/files.h"
#include "host/toolkit/paths.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

using namespace toolkit;

namespace {

const CString kServiceName = u"ParseUrlService"_s;
constexpr qint64 kLargestReply = 64 << 20;
constexpr qint64 kLargestFile = qint64(4) << 30;

struct Response
{
    QByteArray body;
    CString fileName;
};

int TimeoutMilliseconds()
{
    const double seconds = CConfigManager::GetInst().GetSetting(u"ServerTimeoutSeconds"_s).toDouble();
    return int(1000 * (seconds > 0 ? std::min(seconds, 3600.0) : 20));
}

Failure Describe(const QNetworkReply& reply)
{
    if (const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); status >= 300)
        return {u"服务器返回错误%1"_s.arg(status)};
    switch (reply.error()) {
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return {u"服务器无响应"_s};
    case QNetworkReply::RemoteHostClosedError:
        return {u"服务器中断了连接"_s};
    default:
        return {u"无法连接服务器"_s};
    }
}

CString FileNameOf(const QNetworkReply& reply)
{
    static const QRegularExpression extended(uR"(filename\*=[^']*'[^']*'([^;]+))"_s);
    static const QRegularExpression plain(uR"re(filename="?([^";]+))re"_s);
    const CString disposition = DecodeText(reply.rawHeader("Content-Disposition"));
    for (const QRegularExpression& form : {extended, plain})
        if (const QRegularExpressionMatch match = form.match(disposition); match.hasMatch())
            return QUrl::fromPercentEncoding(match.captured(1).trimmed().toUtf8());
    return reply.url().fileName();
}

Result<Response> Request(const CString& address, qint64 sizeLimit)
{
    const QUrl url(address);
    if (url.scheme() != u"http" && url.scheme() != u"https")
        return Failure{u"服务器地址无效"_s};

    QNetworkAccessManager network;
    network.setTransferTimeout(TimeoutMilliseconds());
    QNetworkReply* reply = network.get(QNetworkRequest(url));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (reply->bytesAvailable() > sizeLimit)
            loop.quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!reply->isFinished() || reply->bytesAvailable() > sizeLimit)
        return Failure{u"服务器的应答过大"_s};
    if (reply->error() != QNetworkReply::NoError)
        return Describe(*reply);
    return Response{reply->readAll(), FileNameOf(*reply)};
}

class CParseUrlService final : public IParseUrlService
{
public:
    Result<nlohmann::json> Fetch(const CString& url) override
    {
        const Result<Response> response = Request(url, kLargestReply);
        if (!response)
            return response.Error();
        auto reply = nlohmann::json::parse(response->body.cbegin(), response->body.cend(), nullptr, false);
        return reply.is_discarded() ? nlohmann::json() : std::move(reply);
    }

    Status Download(const CString& url, const CString& target) override
    {
        const Result<Response> response = Request(url, kLargestFile);
        if (!response)
            return response.Error();
        const bool serverNamesFile = target.endsWith(u'/');
        if (serverNamesFile && !IsPlainName(response->fileName))
            return Failure{u"服务器给出的文件名无效"_s};

        // Every login downloads everything again, which must not fill the trash with copies.
        const CString path = serverNamesFile ? target + response->fileName : target;
        if (const Result<QByteArray> present = ReadFile(path); present && *present == response->body)
            return {};
        return ReplaceFile(path, response->body);
    }
};

} // namespace

IParseUrlService& IParseUrlService::Get()
{
    return *GetObjectFactory().Find<IParseUrlService>(kServiceName);
}

void RegisterParseUrlService()
{
    GetObjectFactory().RegisterSingle<CParseUrlService>(kServiceName);
}
