/*
 * Decides whether a GIM package fits a project entry, by kind of content and by 7Z format, and
 * words the refusal. An empty result means accepted.
 */
#include "plugin/projects/gim_import_check.h"

#include "host/business/solution/solution_info.h"
#include "host/gim/gim_common_tools.h"
#include "host/gim/package/gim_header.h"
#include "host/toolkit/paths.h"

namespace {

GimRootType PackageKindOf(const CXmlElement& project)
{
    const ProjectType type = CBusinessCommonTools::GetProjectType(project.GetAttribute(list_key::kProjectType));
    if (IsLineProject(type))
        return GimRootType::Line;
    return IsSubstationProject(type) ? GimRootType::Substation : GimRootType::None;
}

// Runs only when kind or format is wrong, so a matching type here implies that the format is at
// fault. The caller fills in the file name for %1.
CString RefusalFormat(const CBusinessCommonTools::GimTypeMatch& type, bool is7z)
{
    if (type.typeName.isEmpty())
        return is7z ? u"无法识别\"%1\"工程类型，无法导入!\n"_s
                    : u"无法识别\"%1\"工程类型，且文件压缩格式不为7Z，无法导入!\n"_s;
    if (type.matches)
        return u"导入的\"%1\"文件压缩格式不为7Z, 无法导入!\n"_s;
    return is7z ? u"导入的\"%1\"数据与工程类型不一致, 无法导入!\n"_s
                : u"导入的\"%1\"数据与工程类型不一致，且文件压缩格式不为7Z, 无法导入!\n"_s;
}

} // namespace

CString CheckGimPackage(const CXmlElement& entry, const CString& path)
{
    // Solutions have no type to compare with, so they take any package, and files with other
    // extensions pass unread.
    if (!IsProjectEntry(entry) || !toolkit::HasExtension(path, u".gim"))
        return {};
    const auto type = CBusinessCommonTools::IsTypeProjectGim(path, PackageKindOf(entry));
    const bool is7z = qmr::gim::IsSevenZipFile(path);
    const CString name = toolkit::GetFileLogicName(path);
    // A download cut off in the start header reads as one cut off later, which is taken and then fails to open.
    if (type.matches && !is7z && qmr::gim::IsArchiveStartDamaged(qmr::gim::ReadPackageBeginning(path)))
        return u"导入的\"%1\"无法导入：%2\n"_s.arg(name, qmr::gim::kDamagedArchiveText);
    return type.matches && is7z ? CString() : RefusalFormat(type, is7z).arg(name);
}
