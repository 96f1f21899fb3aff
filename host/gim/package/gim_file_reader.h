// The package that the data checks are reading: a process-wide face on one CGimPackage. Paths are exact, and made of
// a folder, a backslash and a file name.
#pragma once

#include "host/gim/package/entry_text.h"
#include "host/gim/package/gim_package.h"

class CGimFileReader
{
public:
    /// From now on the reader holds this package, or nothing when it cannot be unpacked.
    static toolkit::Status DecompressGim(const CString& path, const toolkit::ArchiveLimits& limits = {});
    /// Holds a package that is unpacked already; null empties the reader.
    static void SetPackage(qmr::gim::CGimPackage::Ptr package);
    /// Never null.
    static qmr::gim::CGimPackage::Ptr GetPackage();

    static CString GetCBMDir();
    static CString GetDEVDir();
    static CString GetPHMDir();
    static CString GetMODDir();

    /// Both are empty for an entry that is not there. Of two equal keys the later one counts.
    static KeyValueTable File2Map(const CString& path);
    static KeyValueTable ReadFam(const CString& path, FamKeys keys);

    /// Both are valid until the reader is given another package.
    static const QByteArray* FindFileData(const CString& path);
    static const qmr::gim::CGimPackage::Entries& GetDepData();
};
