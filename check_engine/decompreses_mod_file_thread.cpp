/*
 * Opens the item's package, picks the entries whose paths end in .mod or .stl, writes them to the
 * item's folder and then sets the marker; the first failure becomes the thread's status.
 */
#include "check_engine/decompreses_mod_file_thread.h"

#include "check_engine/data_check_manage.h"
#include "host/business/solution/gim.h"
#include "host/gim/package/gim_package.h"
#include "shared/solution_getters.h"

void CDecompresesModFileThread::run()
{
    m_status = Extract();
    m_progress.finished = true;
}

toolkit::Status CDecompresesModFileThread::Extract() const
{
    const auto package = qmr::gim::CGimPackage::Open(m_item.GetPath());
    if (!package)
        return package.Error();

    std::vector<toolkit::ArchiveEntry> files;
    for (const auto& [path, bytes] : (*package)->GetEntries()) {
        if (path.endsWith(u".mod") || path.endsWith(u".stl"))
            files.push_back({CString(path).replace(u'\\', u'/'), bytes});
    }
    // Returning here skips the marker, so a failed extraction is not recorded as done.
    if (const toolkit::Status written = toolkit::UnpackEntries(files, GetGimItemDir(&m_item)); !written)
        return written;
    return CDataCheckManage::MarkGimDecompressed(&m_item);
}
