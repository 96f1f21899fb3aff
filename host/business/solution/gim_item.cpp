#include "host/business/solution/gim_item.h"

#include "host/toolkit/paths.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

// Unreadable packages are told apart by their paths.
CString HashOfFile(const CString& path)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        hash.addData(path.toUtf8());
    return CString::fromLatin1(hash.result().toHex());
}

} // namespace

CGimItem::CGimItem(CProject& project, CString path) : m_project(project), m_path(std::move(path)) {}

CString CGimItem::GetName() const
{
    return toolkit::GetFileBaseName(m_path);
}

CString CGimItem::GetIdentityKey() const
{
    std::call_once(m_hashed, [this] { m_identityKey = HashOfFile(m_path); });
    return m_identityKey;
}
