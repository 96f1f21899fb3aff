/*
 * The login values are kept as attributes of the first child of the XML root. The password passes
 * through three steps on its way to the file, UTF-16LE bytes, protection and Base64, and reading
 * undoes them in reverse, so both directions have to change together.
 */
#include "plugin/start/login_config.h"

#include "host/platform/data_protection.h"
#include "host/toolkit/path_config.h"
#include "host/toolkit/xml_document.h"

#include <QStringConverter>

namespace {

const CString kOfflineEnabled = u"IsOfflineEnable"_s;
const CString kRemembersPassword = u"isRemPassword"_s;
const CString kServerAddress = u"serverAddress"_s;
const CString kUserName = u"username"_s;
const CString kPassword = u"password"_s;
const CString kTrue = u"true"_s;
const CString kFalse = u"false"_s;

CString ConfigPath()
{
    return CPathConfig::GetSystemPath() + u"AppConfig/Login.xml"_s;
}

// An older file holds the password as it is.
CString ReadPassword(const CString& stored)
{
    // Text that cannot be unprotected is taken for a plain password and returned as stored. The
    // next save that remembers it writes it protected.
    const auto secret = qmr::platform::UnprotectData(QByteArray::fromBase64(stored.toLatin1()));
    return secret ? QStringDecoder(QStringConverter::Utf16LE).decode(*secret) : stored;
}

toolkit::Result<QByteArray> StoredPassword(const LoginConfig& config)
{
    // The empty result is written as an empty attribute, so clearing the option also removes a
    // password stored earlier.
    if (!config.remembersPassword)
        return QByteArray();
    return qmr::platform::ProtectData(QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(config.password)));
}

} // namespace

LoginConfig ReadLoginConfig()
{
    toolkit::CXmlDocument document;
    // A file that fails to load and a root without a child both end in the defaults: offline entry
    // offered, nothing remembered.
    const toolkit::CXmlElement* values = document.LoadFile(ConfigPath()) ? document.GetRoot()->GetChild(0) : nullptr;
    if (!values)
        return {};
    // Only the offline flag ignores case, so "True" enables it, while the password flag has to be
    // exactly "true".
    return {.offlineEnabled = values->GetAttribute(kOfflineEnabled).toLower() == kTrue,
            .remembersPassword = values->GetAttribute(kRemembersPassword) == kTrue,
            .serverAddress = values->GetAttribute(kServerAddress),
            .userName = values->GetAttribute(kUserName),
            .password = ReadPassword(values->GetAttribute(kPassword))};
}

toolkit::Status WriteLoginConfig(const LoginConfig& config)
{
    // Protection comes before any writing, so that its failure leaves the existing file untouched.
    const toolkit::Result<QByteArray> password = StoredPassword(config);
    if (!password)
        return password.Error();

    const toolkit::CXmlDocument document;
    toolkit::CXmlElement& values = *document.GetRoot()->AddChild(u"ChildElem"_s);
    values.SetAttribute(kOfflineEnabled, config.offlineEnabled ? kTrue : kFalse);
    values.SetAttribute(kRemembersPassword, config.remembersPassword ? kTrue : kFalse);
    values.SetAttribute(kServerAddress, config.serverAddress);
    values.SetAttribute(kUserName, config.userName);
    // Base64 is pure ASCII, which makes the protected bytes fit for an attribute and lossless as
    // Latin-1.
    values.SetAttribute(kPassword, CString::fromLatin1(password->toBase64()));
    return document.SaveFile(ConfigPath(), toolkit::OldFile::Discard);
}
