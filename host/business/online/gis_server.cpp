/*
 * Writes the globe's scene file and tests whether the map server named in it answers. The address
 * is stored as the text of the "server" element below the root, where the check by file looks for
 * it.
 */
#include "host/business/online/gis_server.h"

#include "host/toolkit/path_config.h"
#include "host/toolkit/xml_document.h"

#include <QNetworkProxy>
#include <QTcpSocket>

std::optional<ServerAddress> ServerAddress::Parse(const CString& text)
{
    // The last colon counts, so "a:b:80" gives the host "a:b" and port 80. The port's range is
    // checked only on connecting.
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon < 0)
        return std::nullopt;
    return ServerAddress{text.left(colon), toolkit::CStringToolkit::StrToIntW(text.mid(colon + 1))};
}

CString CBusinessCommonTools::GetEarthTempFile()
{
    return CPathConfig::GetSystemPath() + u"ProjectTemplate/地形场景/gis_temp.earth"_s;
}

toolkit::Status CBusinessCommonTools::CreateEarthTempFile(const CString& address)
{
    toolkit::CXmlDocument scene(u"map"_s);
    scene.GetRoot()->SetAttribute(u"type"_s, u"geocentric"_s);
    scene.GetRoot()->AddChild(u"server"_s)->SetText(address);
    return scene.SaveFile(GetEarthTempFile(), toolkit::OldFile::Discard);
}

bool CCheckIpPort::CheckIpPortConnect(const ServerAddress& server)
{
    constexpr int kTimeoutMilliseconds = 2000;
    // Checked before the cast to 16 bits, which would turn 65616 into port 80.
    if (server.port < 1 || server.port > 65535)
        return false;
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(server.host, quint16(server.port));
    // Blocks the calling thread for up to two seconds.
    return socket.waitForConnected(kTimeoutMilliseconds);
}

bool CCheckIpPort::CheckIpPortConnect(const CString& earthFile)
{
    toolkit::CXmlDocument scene;
    // An unreadable file, a missing element and an address without a colon all count as not
    // connected.
    const toolkit::CXmlElement* named = scene.LoadFile(earthFile) ? scene.GetRoot()->FindChild(u"server"_s) : nullptr;
    const std::optional<ServerAddress> server = named ? ServerAddress::Parse(named->GetText()) : std::nullopt;
    return server && CheckIpPortConnect(*server);
}
