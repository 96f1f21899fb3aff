/*
 * Encrypts and authenticates small secrets with libsodium's secretbox under a key read from a
 * file. ProtectData creates that file if it gets no key, and returns the nonce followed by the
 * box. UnprotectData takes the two apart again and never creates a key.
 */
#include "host/platform/data_protection.h"

#include "host/toolkit/files.h"

#include <QFile>
#include <QStandardPaths>

#include <sodium.h>

namespace qmr::platform {
namespace {

constexpr qsizetype kNonceSize = crypto_secretbox_NONCEBYTES;
// The nonce takes 24 bytes and the authentication tag 16, so a secret of 10 bytes is sealed in 50.
constexpr qsizetype kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* Bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

const unsigned char* Bytes(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char*>(view.data());
}

CString KeyPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/brindlex/user.key"_s;
}

std::optional<QByteArray> ReadKey()
{
    const toolkit::Result<QByteArray> key = toolkit::ReadFile(KeyPath());
    // sodium_init gives 1 when it has already run, so only a negative result is a failure.
    if (sodium_init() < 0 || !key || key->size() != crypto_secretbox_KEYBYTES)
        return std::nullopt;
    return *key;
}

toolkit::Status WriteNewKey(const CString& path)
{
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(Bytes(key));
    QFile file(path);
    // The access rights are given at creation, so the key is at no time open to others.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(key) == key.size() && file.flush())
        return {};
    return toolkit::Failure{};
}

} // namespace

toolkit::Result<QByteArray> ProtectData(QByteArrayView secret)
{
    std::optional<QByteArray> key = ReadKey();
    // The key is read back, so nothing is sealed under one that was not stored.
    if (!key && sodium_init() >= 0 && toolkit::ReplaceFileWith(KeyPath(), WriteNewKey, toolkit::OldFile::Discard))
        key = ReadKey();
    if (!key)
        return toolkit::Failure{u"无法保存密钥“%1”！"_s.arg(KeyPath())};

    QByteArray sealed(kOverhead + secret.size(), '\0');
    // Each call needs a fresh nonce, as none may serve twice under one key.
    randombytes_buf(sealed.data(), kNonceSize);
    crypto_secretbox_easy(Bytes(sealed) + kNonceSize, Bytes(secret), secret.size(), Bytes(sealed), Bytes(*key));
    return sealed;
}

std::optional<QByteArray> UnprotectData(QByteArrayView sealed)
{
    std::optional<QByteArray> key = ReadKey();
    // Without this check the size below could be negative.
    if (!key || sealed.size() < kOverhead)
        return std::nullopt;
    QByteArray secret(sealed.size() - kOverhead, '\0');
    const QByteArrayView box = sealed.sliced(kNonceSize);
    if (crypto_secretbox_open_easy(Bytes(secret), Bytes(box), box.size(), Bytes(sealed), Bytes(*key)) != 0)
        return std::nullopt;
    return secret;
}

} // namespace qmr::platform
