/*
 * Fills the start path from the shipped folder, telling the user's edits from outdated copies by
 * digest. FillStartPath walks the shipped files, asks NeedsCopy about each one, copies where
 * needed, and at the end stores the digests as a manifest in the start path. The next run decides
 * by that manifest, so an entry has to hold the digest of what was installed, not of what the user
 * made of it.
 */
#include "host/toolkit/installation.h"

#include "host/toolkit/files.h"
#include "host/toolkit/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace toolkit {
namespace {

// Maps each file that was ever installed to the digest that it had then.
const CString kManifest = u".installed.json"_s;

CString Digest(const CString& path)
{
    const Result<QByteArray> content = ReadFile(path);
    return content ? CString(QCryptographicHash::hash(*content, QCryptographicHash::Sha1).toHex()) : CString();
}

bool BelongsToUser(const CString& name)
{
    return name.startsWith(u"资源库/") || name.startsWith(u"用户工程/");
}

bool NeedsCopy(const CString& name, const CString& source, const CString& target, const QJsonObject& manifest)
{
    const bool exists = QFileInfo::exists(target);
    // An entry outlives its file, which is how a file that the user deleted is told from one that
    // is new.
    if (BelongsToUser(name))
        return !exists && !manifest.contains(name);
    const CString installed = manifest[name].toString();
    // With digest A recorded, shipped B over a target still at A is copied; a target at C was
    // edited and stays, whatever is shipped.
    return !exists || (Digest(source) != installed && Digest(target) == installed);
}

CString SharePath(const CString& name)
{
    return QDir::cleanPath(ProgramFolder() + u"../share/"_s + name);
}

} // namespace

CString ProgramFolder()
{
    // Resolving the link gives the real folder even when the program was started through a
    // symbolic link.
    return QFileInfo(u"/proc/self/exe"_s).canonicalPath() + u'/';
}

CString ShippedInstallationPath()
{
    return SharePath(u"installation"_s);
}

CString ShippedSamplesPath()
{
    return SharePath(u"sample_home"_s);
}

Status FillStartPath(const CString& shippedFolder, const CString& startPath)
{
    if (!QFileInfo(shippedFolder).isDir())
        return Failure{u"找不到安装文件“%1”！"_s.arg(shippedFolder)};

    const CString manifestPath = WithSeparator(startPath) + kManifest;
    const Result<QByteArray> stored = ReadFile(manifestPath);
    const QJsonObject before = stored ? QJsonDocument::fromJson(*stored).object() : QJsonObject();
    QJsonObject manifest = before;
    for (const CString& source : ReadDirectory(shippedFolder, Depth::Recursive)) {
        const CString name = QDir(shippedFolder).relativeFilePath(source);
        const CString target = WithSeparator(startPath) + name;
        if (!NeedsCopy(name, source, target, before))
            continue;
        if (Status copied = CopyFile(source, target, OldFile::Discard); !copied)
            return copied;
        manifest[name] = Digest(source);
    }
    return manifest == before ? Status()
                              : ReplaceFile(manifestPath, QJsonDocument(manifest).toJson(), OldFile::Discard);
}

} // namespace toolkit
