// A small HTTP server on loopback that stands in for the review server. It runs on the UI thread's event loop.
#pragma once

#include "host/toolkit/text.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class TestServer
{
public:
    /// A reply that hangs is never sent. The client's time for that request runs out as soon as the server has it,
    /// as it would after the wait that its setting gives, or, while the test holds such requests, once it lets them
    /// go; one with `heldUntil` waits for that other request instead. The other requests keep the time that the
    /// setting gives them, so that a busy machine fails none of them.
    enum class Fault { None, Hangs, ClosesHalfWay, Refuses };

    struct Reply
    {
        QByteArray body;
        Fault fault = Fault::None;
        QByteArray headers; ///< further lines, each ending with CR LF
        /// With `Hangs`: the connection closes unanswered once a request whose target ends with this has come.
        QByteArray heldUntil;
    };

    TestServer();

    /// "127.0.0.1:port".
    CString Address() const;

    /// Answers the requests whose target ends with the text; a later rule wins. Others get status 404.
    void Answer(const QByteArray& targetEnd, Reply reply) { m_rules.prepend({targetEnd, std::move(reply)}); }

    /// The targets that were asked for, as they came over the wire.
    const QByteArrayList& Requests() const { return m_requests; }

    /// While set, the requests whose reply hangs wait; unset, it lets the time of those run out.
    void HoldHanging(bool holds);

private:
    void Serve(QTcpSocket& client);

    QTcpServer m_server;
    QList<std::pair<QByteArray, QPointer<QTcpSocket>>> m_heldUntil;
    QList<std::pair<QByteArray, Reply>> m_rules;
    QByteArrayList m_requests;
    bool m_holdsHanging = false;
    QByteArrayList m_held;
};
