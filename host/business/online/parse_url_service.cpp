/*
 * Fetches JSON and downloads files over HTTP, with calls that block while a local event loop runs.
 * Each call makes its own Transfer, goes through Start first and then takes the body in pieces, so
 * threads share no request. The transfers are listed under a mutex, which lets another thread end
 * those to a given address as if they had timed out.
 */
#include "host/business/online/parse_url_service.h"

#include "host/platform/config_manager.h"
#include "host/toolkit/files.h"
#include "host/toolkit/paths.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <mutex>

using namespace toolkit;

namespace {

const CString kServiceName = u"ParseUrlService"_s;
constexpr qint64 kLargestReply = 64 << 20;
// Widened before the shift, because 4 << 30 does not fit into a 32-bit int.
constexpr qint64 kLargestFile = qint64(4) << 30;

int TimeoutMilliseconds()
{
    // Settings that are missing, not a number or not positive give 20 seconds. "0.5" gives 500
    // milliseconds, and "7200" is cut to one hour, 3600000.
    const double seconds = CConfigManager::GetInst().GetSetting(u"ServerTimeoutSeconds"_s).toDouble();
    return int(1000 * (seconds > 0 ? std::min(seconds, 3600.0) : 20));
}

Failure Describe(const QNetworkReply& reply)
{
    // The HTTP status goes first, as it says more than the network error. Without any response the
    // attribute is empty and reads as 0, so the switch decides.
    if (const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); status >= 300)
        return {u"服务器返回错误%1"_s.arg(status)};
    switch (reply.error()) {
    // An aborted reply ends with this error, so requests ended by `RunOutTimeOfRequests` get the
    // same message as a timeout.
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return {u"服务器无响应"_s};
    case QNetworkReply::RemoteHostClosedError:
        return {u"服务器中断了连接"_s};
    default:
        return {u"无法连接服务器"_s};
    }
}

const Failure kTooLarge{u"服务器的应答过大"_s};

class Transfer;

/// The transfers of all threads, for `RunOutTimeOfRequests`.
struct Transfers
{
    std::mutex mutex;
    std::vector<const Transfer*> all;
};

Transfers& TransfersInProgress()
{
    static Transfers transfers;
    return transfers;
}

/// One GET request, whose body is taken in pieces as it arrives; the reply holds no more than a piece at a time.
class Transfer
{
public:
    explicit Transfer(const CString& address) : m_url(address)
    {
        // Any other scheme leaves the reply null and the transfer unlisted; Start then reports the
        // address as invalid. The other methods use the reply unchecked, so they may be called
        // only after Start has succeeded.
        if (m_url.scheme() != u"http" && m_url.scheme() != u"https")
            return;
        // Qt counts this time from the last progress, so a long download may take longer in total
        // as long as bytes keep coming.
        m_network.setTransferTimeout(TimeoutMilliseconds());
        m_reply.reset(m_network.get(QNetworkRequest(m_url)));
        m_reply->setReadBufferSize(kPiece);
        // Listed last, when the reply is complete, since other threads may use it from here on.
        const std::scoped_lock lock(TransfersInProgress().mutex);
        TransfersInProgress().all.push_back(this);
    }

    ~Transfer()
    {
        // Members are destroyed after this body, so the transfer is off the list before its reply
        // goes. A thread walking the list holds the mutex and keeps the destructor waiting.
        const std::scoped_lock lock(TransfersInProgress().mutex);
        std::erase(TransfersInProgress().all, this);
    }

    Q_DISABLE_COPY_MOVE(Transfer)

    /// From any thread, while the transfer is listed. The reply ends as one that ran out of time ends, on its own
    /// thread; when it has gone by then, nothing happens.
    void RunOutTimeIfTo(const CString& addressEnd) const
    {
        // Compares the percent-encoded address, so `addressEnd` must be encoded too.
        if (m_reply && m_url.toString(QUrl::FullyEncoded).endsWith(addressEnd))
            QMetaObject::invokeMethod(m_reply.get(), &QNetworkReply::abort, Qt::QueuedConnection);
    }

    /// Waits until the body begins or the reply ends. Fails when the server refused or could not be reached.
    Status Start()
    {
        if (!m_reply)
            return Failure{u"服务器地址无效"_s};
        if (!m_reply->isFinished() && m_reply->bytesAvailable() == 0) {
            QEventLoop loop;
            QObject::connect(m_reply.get(), &QNetworkReply::readyRead, &loop, &QEventLoop::quit);
            QObject::connect(m_reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
            // User input waits until the loop ends, but timers and other events are still handled,
            // so other code of this thread may run meanwhile.
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        // The status is known once the body begins, so an error page is refused here before any of
        // it is taken.
        return Outcome(false);
    }

    /// Hands every piece of the body to `take` until the reply ends; fails beyond `sizeLimit` bytes.
    Status Receive(qint64 sizeLimit, const AppendPiece& take)
    {
        qint64 received = 0;
        Status taken;
        QEventLoop loop;
        const auto drain = [&] {
            while (taken && m_reply->bytesAvailable() > 0) {
                const QByteArray piece = m_reply->read(kPiece);
                // The piece is counted before it is handed on, so one that crosses the limit never
                // reaches `take`. A body of exactly `sizeLimit` bytes passes.
                taken = (received += piece.size()) > sizeLimit ? Status(kTooLarge) : take(piece);
            }
            if (!taken || m_reply->isFinished())
                loop.quit();
        };
        QObject::connect(m_reply.get(), &QNetworkReply::readyRead, &loop, drain);
        QObject::connect(m_reply.get(), &QNetworkReply::finished, &loop, drain);
        // Bytes that arrived during Start are not signalled again, and a full read buffer would
        // let no more in, so they are drained before waiting.
        drain();
        // A quit before exec has no effect, so the loop must not start once the reply has ended or
        // a piece has failed.
        if (taken && !m_reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!taken)
            return taken;
        // A connection may break after many pieces, so what `take` received counts only when this
        // succeeds. The loop can also be ended from outside, as when the program quits, with the
        // reply unfinished.
        return Outcome(true);
    }

    Result<QByteArray> ReceiveAll(qint64 sizeLimit)
    {
        QByteArray body;
        const Status received = Receive(sizeLimit, [&](QByteArrayView piece) {
            body.append(piece);
            return Status();
        });
        return received ? Result<QByteArray>(std::move(body)) : received.Error();
    }

    /// The name that the server gives the file, or the last part of its address.
    CString FileName() const
    {
        static const QRegularExpression extended(uR"(filename\*=[^']*'[^']*'([^;]+))"_s);
        static const QRegularExpression plain(uR"re(filename="?([^";]+))re"_s);
        const CString disposition = DecodeText(m_reply->rawHeader("Content-Disposition"));
        // The extended form goes first, as a header may carry both. From
        // filename*=UTF-8''a%20b.zip it takes "a%20b.zip" and returns "a b.zip". Decoding can
        // bring in a slash, so Download checks the name before using it.
        for (const QRegularExpression& form : {extended, plain})
            if (const QRegularExpressionMatch match = form.match(disposition); match.hasMatch())
                return QUrl::fromPercentEncoding(match.captured(1).trimmed().toUtf8());
        return m_reply->url().fileName();
    }

private:
    static constexpr qint64 kPiece = 1 << 20;

    Status Outcome(bool mustBeFinished) const
    {
        if (mustBeFinished && !m_reply->isFinished())
            return Failure{u"服务器无响应"_s};
        const bool failed = m_reply->error() != QNetworkReply::NoError ||
                            m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 300;
        return failed ? Status(Describe(*m_reply)) : Status();
    }

    QUrl m_url;
    QNetworkAccessManager m_network;
    // Declared after the manager and so destroyed before it. The manager is the reply's parent and
    // would otherwise delete it a first time.
    std::unique_ptr<QNetworkReply> m_reply;
};

class CParseUrlService final : public IParseUrlService
{
public:
    Result<nlohmann::json> Fetch(const CString& url) override
    {
        Transfer transfer(url);
        const Status started = transfer.Start();
        if (!started)
            return started.Error();
        const Result<QByteArray> body = transfer.ReceiveAll(kLargestReply);
        if (!body)
            return body.Error();
        // Parses without exceptions. A body that is not JSON, even an empty one, comes back as a
        // null value and not as a failure.
        auto reply = nlohmann::json::parse(body->cbegin(), body->cend(), nullptr, false);
        return reply.is_discarded() ? nlohmann::json() : std::move(reply);
    }

    Status Download(const CString& url, const CString& target) override
    {
        Transfer transfer(url);
        if (const Status started = transfer.Start(); !started)
            return started;
        // A target ending with "/" is a folder: "x/" and the server's "a.zip" give "x/a.zip". The
        // name comes from the headers, so it is known before the body is received.
        const bool serverNamesFile = target.endsWith(u'/');
        const CString fileName = serverNamesFile ? VisibleName(transfer.FileName()) : CString();
        if (serverNamesFile && !IsPlainName(fileName))
            return Failure{u"服务器给出的文件名无效"_s};

        // The file grows on disk, not in memory. Every login downloads everything again, which must not fill the
        // trash with copies.
        const auto receive = [&](const AppendPiece& append) { return transfer.Receive(kLargestFile, append); };
        return ReplaceFileInPieces(serverNamesFile ? target + fileName : target, receive, OldFile::TrashUnlessSame);
    }
};

} // namespace

void RunOutTimeOfRequests(const CString& addressEnd)
{
    // Held for the whole walk, so no listed transfer can go meanwhile. The aborts are only queued,
    // so none runs under this lock on account of the walk.
    const std::scoped_lock lock(TransfersInProgress().mutex);
    for (const Transfer* transfer : TransfersInProgress().all)
        transfer->RunOutTimeIfTo(addressEnd);
}

IParseUrlService& IParseUrlService::Get()
{
    // Dereferenced unchecked: RegisterParseUrlService must have run. Registering again destroys
    // the earlier instance, so the reference should not be kept across that.
    return *GetObjectFactory().Find<IParseUrlService>(kServiceName);
}

void RegisterParseUrlService()
{
    // One instance serves all threads; it has no fields, so calls do not disturb each other.
    GetObjectFactory().RegisterSingle<CParseUrlService>(kServiceName);
}
