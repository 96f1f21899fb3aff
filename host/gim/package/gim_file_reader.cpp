/*
 * Keeps one shared package behind a mutex and answers path and folder queries from it. The lock
 * covers only the exchange or copy of the pointer, so reading goes on outside it, on a package
 * that does not change.
 */
#include "host/gim/package/gim_file_reader.h"

#include <mutex>

using namespace qmr::gim;

namespace {

std::mutex g_mutex;
CGimPackage::Ptr g_package;

QByteArray BytesOf(const CString& path)
{
    // Holding the pointer keeps the package alive until its bytes are copied, even if another
    // thread sets a new one meanwhile.
    const CGimPackage::Ptr package = CGimFileReader::GetPackage();
    const QByteArray* bytes = package->FindFileData(path);
    return bytes ? *bytes : QByteArray();
}

} // namespace

toolkit::Status CGimFileReader::DecompressGim(const CString& path, const toolkit::ArchiveLimits& limits)
{
    // Emptied first, so a failed opening leaves no old package behind, and the reader does not
    // hold two at once.
    SetPackage(nullptr);
    const auto package = CGimPackage::Open(path, limits);
    if (!package)
        return package.Error();
    SetPackage(*package);
    return {};
}

void CGimFileReader::SetPackage(CGimPackage::Ptr package)
{
    const std::scoped_lock lock(g_mutex);
    // After the swap the parameter owns the old package. It is destroyed after the lock, so
    // freeing a large package does not block other threads.
    g_package.swap(package);
}

CGimPackage::Ptr CGimFileReader::GetPackage()
{
    const std::scoped_lock lock(g_mutex);
    // Also reached after SetPackage(nullptr); the empty package spares callers a null check.
    if (!g_package)
        g_package = std::make_shared<const CGimPackage>();
    return g_package;
}

CString CGimFileReader::GetCBMDir()
{
    return GetPackage()->GetFolder(GimFolder::Cbm);
}

CString CGimFileReader::GetDEVDir()
{
    return GetPackage()->GetFolder(GimFolder::Dev);
}

CString CGimFileReader::GetPHMDir()
{
    return GetPackage()->GetFolder(GimFolder::Phm);
}

CString CGimFileReader::GetMODDir()
{
    return GetPackage()->GetFolder(GimFolder::Mod);
}

KeyValueTable CGimFileReader::File2Map(const CString& path)
{
    return ReadKeyValueTable(BytesOf(path));
}

KeyValueTable CGimFileReader::ReadFam(const CString& path, FamKeys keys)
{
    return ReadFamilyTable(BytesOf(path), keys);
}

const QByteArray* CGimFileReader::FindFileData(const CString& path)
{
    return GetPackage()->FindFileData(path);
}

const CGimPackage::Entries& CGimFileReader::GetDepData()
{
    return GetPackage()->GetEntries();
}
