/*
 * Matches findings to elements by lower-cased family file names and builds their rows. The
 * constructor indexes the findings of four modules by file; TakeRows then chooses by the element's
 * tag which files to look up. The acceptors passed to Offer and Take do two jobs at once: they add
 * rows to the holder and answer whether the search may stop. Take also removes the accepted
 * finding from the index, so the outcome depends on the order in which elements are asked for.
 */
#include "check_ui/station/attribute_rows.h"

#include "check_engine/result_rows.h"
#include "check_ui/check_ui_keys.h"
#include "check_ui/field_rows.h"

using enum CheckModuleType;

namespace {

constexpr int kFamiliesOfSystem = 3;

/// Folded to lower case. A location that ends with its folder names no file.
CString FileNameOf(const CString& location)
{
    // Without a backslash lastIndexOf gives -1, so the slice starts at 0 and keeps the whole text.
    // `Dev\A.FAM` becomes `a.fam`; of several paths in one location, the last one's file remains.
    return location.sliced(location.lastIndexOf(u'\\') + 1).toLower();
}

CString FamilyFileOf(const CGimBase& element, const CString& key)
{
    return element.GetFamValue(key, gim_family::kContent);
}

/// Answers whether the finding settles its file; one that only lists values which do not conform does not.
bool AddRowFieldRows(const CheckResultRow& finding, KNode& holder)
{
    AddFieldRows(finding, family_lists::kOnly, finding.GetText(row_key::kLocation), holder);
    const CString missing = finding.GetText(row_key::kMissing);
    // The rows are in the holder by now, whatever the answer. With `未匹配` and no missing values the
    // answer is false, so the next finding of the same file is offered and can add its rows too.
    return (!missing.isEmpty() && missing != u"未匹配") || !finding.GetText(row_key::kMissingValues).isEmpty();
}

struct EquipmentFamilies
{
    CString project;
    CString common;
};

/// Answers whether the path names one of the equipment's families.
bool AttachEquipmentFileRows(const CString& path, const EquipmentFamilies& families, const CheckResultRow& finding,
                             KNode& holder)
{
    const QStringList reasons{row_key::kMissing, row_key::kProjectNotChecked, row_key::kCommonNotChecked};
    const bool isUnchecked = std::ranges::any_of(reasons, [&](auto& key) { return !finding.GetText(key).isEmpty(); });
    const bool isProjectFamily = FileNameOf(path) == families.project.toLower();
    const bool isCommonFamily = FileNameOf(path) == families.common.toLower();
    // A finding with one of the reasons belongs to the project family alone: a path that names
    // just the common family is refused then, though it is accepted when no reason is given.
    if (!isProjectFamily && (isUnchecked || !isCommonFamily))
        return false;

    if (isUnchecked) {
        KNode& row = AddFileRow(finding, path, holder);
        for (const CString& key : reasons)
            row.SetData(key, finding.GetText(key));
    } else {
        AddGroupFieldRows(finding, isProjectFamily ? family_lists::kProject : family_lists::kCommon, path, holder);
    }
    return true;
}

} // namespace

CAttributeRows::Findings::Findings(const CheckModuleNode* module) : m_module(module)
{
    // A null module leaves the index empty, so Offer finds no candidates and does not touch
    // m_module.
    for (int position = 0; module && position < module->GetNodeCount(); ++position)
        m_positions[FileNameOf(module->GetNode(position)->GetText(row_key::kLocation))].insert(position);
}

int CAttributeRows::Findings::Offer(const QStringList& files, const Acceptor& accept) const
{
    std::set<int> candidates;
    // value() returns a copy, so merge drains that copy and not the index. The ordered set
    // restores the module's order across files and holds a position once even if both files are
    // the same.
    for (const CString& file : files)
        candidates.merge(m_positions.value(file.toLower()));
    const auto accepted = std::ranges::find_if(candidates, [&](int each) { return accept(*m_module->GetNode(each)); });
    return accepted == candidates.end() ? -1 : *accepted;
}

void CAttributeRows::Findings::Take(const QStringList& files, const Acceptor& accept)
{
    if (const int position = Offer(files, accept); position >= 0)
        m_positions[FileNameOf(m_module->GetNode(position)->GetText(row_key::kLocation))].erase(position);
}

CAttributeRows::CAttributeRows(CMergedResults& results)
    : m_project(results.FindModule(ProjectAttributes)), m_units(results.FindModule(UnitAttributes)),
      m_systems(results.FindModule(SystemAttributes)), m_equipment(results.FindModule(DeviceAttributes)),
      m_parts(results.FindModule(PartAttributes))
{
}

std::unique_ptr<KNode> CAttributeRows::TakeRows(const CGimBase& element)
{
    auto holder = std::make_unique<KNode>();
    switch (element.GetTag()) {
    case gim_tag::kStation:
        AddProjectRows(*holder);
        break;
    case gim_tag::kUnit:
        AddFamilyRows(m_units, FamilyFileOf(element, gim_key::kBaseFamily), *holder);
        break;
    case gim_tag::kSystem:
        AddSystemRows(element, *holder);
        break;
    case gim_tag::kEquipment:
        AddEquipmentRows(CGimBDEquipment(element), *holder);
        break;
    case gim_tag::kPart:
        if (const CGimDev device = CGimBDPart(element).GetSubDevice())
            AddFamilyRows(m_parts, FamilyFileOf(device, gim_key::kBaseFamilyPointer), *holder);
        break;
    }
    return holder;
}

void CAttributeRows::AddProjectRows(KNode& holder) const
{
    if (!m_project)
        return;
    for (const CheckResultRow* finding : m_project->GetNodeList()) {
        if (HasPassed(*finding))
            continue;
        SetRowData(AddFileRow(*finding, finding->GetText(row_key::kLocation), holder),
                   {{row_key::kMissing, finding->GetText(row_key::kAttributeName)},
                    {row_key::kProblem, finding->GetText(row_key::kProblem)}});
    }
}

void CAttributeRows::AddFamilyRows(Findings& findings, const CString& family, KNode& holder)
{
    findings.Take({family}, [&](const CheckResultRow& finding) { return AddRowFieldRows(finding, holder); });
}

void CAttributeRows::AddSystemRows(const CGimBase& system, KNode& holder) const
{
    for (int level = 1; level <= kFamiliesOfSystem; ++level) {
        const CString family = FamilyFileOf(system, gim_key::kBaseFamily + CString::number(level));
        // A gap keeps the numbering: with families 1 and 3 alone, the groups are still titled
        // 属性文件1 and 属性文件3.
        if (family.isEmpty())
            continue;
        RowPtr group = MakeRow({{row_key::kMissing, u"属性文件%1"_s.arg(level)}});
        // Offer and not Take, so systems that point to one file each get its rows. When several
        // findings are offered, the group keeps the location of the last.
        m_systems.Offer({family}, [&](const CheckResultRow& finding) {
            for (const CString& key : {row_key::kLocation, row_key::kStandardFile})
                group->SetData(key, finding.GetText(key));
            return AddRowFieldRows(finding, *group);
        });
        if (group->GetNodeCount() > 0)
            holder.InsertNode(std::move(group));
    }
}

void CAttributeRows::AddEquipmentRows(const CGimBDEquipment& equipment, KNode& holder)
{
    const EquipmentFamilies families{FamilyFileOf(equipment, gim_key::kBaseFamily),
                                     FamilyFileOf(equipment.GetSubEquipDev(), gim_key::kBaseFamilyPointer)};
    m_equipment.Take({families.project, families.common}, [&](const CheckResultRow& finding) {
        // The common family's rows come first, whichever of its paths the finding names first.
        QStringList paths = finding.GetText(row_key::kLocation).split(u"\r\n"_s);
        std::ranges::stable_partition(
            paths, [&](const CString& path) { return FileNameOf(path) == families.common.toLower(); });
        // all_of stops at the first path that is not of this equipment, and the finding then stays
        // in the index for a later one.
        return std::ranges::all_of(
            paths, [&](const CString& path) { return AttachEquipmentFileRows(path, families, finding, holder); });
    });
}
