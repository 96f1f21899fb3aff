/*
 * Answers each request from the first rule whose text ends its target, or fails it in the way the
 * rule asks. Connections feed Serve through readyRead, and Serve records the target before it
 * picks a reply. Hanging requests take one of two paths: those with `heldUntil` keep their socket
 * in m_heldUntil until the other request comes, and the rest leave their target in m_held for
 * HoldHanging.
 */
#include "tests/support/test_server.h"

#include "host/business/online/parse_url_service.h"

#include <QTcpSocket>

TestServer::TestServer()
{
    qputenv("no_proxy", "127.0.0.1");
    // No port is given, so the system picks a free one and servers can run side by side.
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on loopback");
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* client = m_server.nextPendingConnection())
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] { Serve(*client); });
    });
}

CString TestServer::Address() const
{
    return u"127.0.0.1:%1"_s.arg(m_server.serverPort());
}

void TestServer::HoldHanging(bool holds)
{
    m_holdsHanging = holds;
    if (holds)
        return;
    // The list is emptied before the loop, so each held target is run out once even if a call
    // leads back here.
    for (const QByteArray& target : std::exchange(m_held, {}))
        RunOutTimeOfRequests(u"http://"_s + Address() + CString::fromLatin1(target));
}

void TestServer::Serve(QTcpSocket& client)
{
    // Peeking leaves an incomplete header in the buffer for the next readyRead.
    if (!client.peek(client.bytesAvailable()).contains("\r\n\r\n"))
        return;
    // The second word of "GET /a/b HTTP/1.1" is "/a/b".
    const QByteArray target = client.readAll().split(' ').value(1);
    m_requests.append(target);

    const auto rule = std::ranges::find_if(m_rules, [&](const auto& entry) { return target.endsWith(entry.first); });
    const bool known = rule != m_rules.end();
    const Reply reply = known ? rule->second : Reply();
    for (auto& [until, held] : m_heldUntil)
        if (held && target.endsWith(until))
            held->disconnectFromHost();
    if (reply.fault == Fault::Hangs && !reply.heldUntil.isEmpty()) {
        // The other request may have come first; waiting for it would then never end.
        const bool released = std::ranges::any_of(
            m_requests, [&](const QByteArray& earlier) { return earlier.endsWith(reply.heldUntil); });
        if (released)
            client.disconnectFromHost();
        else
            m_heldUntil.append({reply.heldUntil, &client});
        return;
    }
    if (reply.fault == Fault::Hangs) {
        m_held.append(target);
        // Passing the present flag runs the request out at once unless the test holds such
        // requests.
        HoldHanging(m_holdsHanging);
        return;
    }

    if (reply.fault == Fault::Refuses)
        client.write("HTTP/1.1 500 Internal Server Error\r\n");
    else
        client.write(known ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n");
    client.write(reply.headers + "Connection: close\r\nContent-Length: " + QByteArray::number(reply.body.size()) +
                 "\r\n\r\n");
    // The announced length stays whole: of 10 bytes 5 are sent, so the client sees a broken reply.
    client.write(reply.fault == Fault::ClosesHalfWay ? reply.body.left(reply.body.size() / 2) : reply.body);
    // Closes only after the pending bytes are written.
    client.disconnectFromHost();
}
