/*
 * Keeps the project information and the score table of one package and moves them between the
 * package, the template library and the score file. The constructor fills the information from a
 * template file, the project and the check's header rows; Load then lays saved values over it.
 * TakeTable replaces the table by a copy from the library. Tables from the file and from the
 * library both pass through BuildTable, and Save writes information and table under one root.
 */
#include "scoring/engine/score_card.h"

#include "check_engine/check_rule_files.h"
#include "check_engine/data_check_manage.h"
#include "scoring/engine/score_table.h"
#include "scoring/library/intell_score_lib_store.h"
#include "shared/solution_getters.h"

using toolkit::Failure;
using toolkit::Status;

namespace {

// Save sets this mark on the table's node, and Load tells the table from the project information
// by it.
const CString kIsTable = u"是否从规则库中导入"_s;

CString GetScoreConfigPath()
{
    return GetCheckConfigPath() + u"三维设计评分/"_s;
}

ScoreStage GetStageCode(const CString& stageName)
{
    // Any name but the preliminary one, even an empty one, counts as construction.
    return stageName == stage_name::kPreliminary ? ScoreStage::Preliminary : ScoreStage::Construction;
}

const KNode* FindTemplateItems(const CString& templateName, GimRootType kind, ScoreStage stage)
{
    const KNode& templates = CIntellScoreLibStore::Instance().GetRoot(ScoreLibrary::Templates);
    // The names are listed in the order of the catalogs, so the position of a name is also the
    // index of its catalog. Of two catalogs with the same name the first is taken, and an unknown
    // name gives -1.
    const KNode* catalog = templates.GetNode(int(GetTemplateNames().indexOf(templateName)));
    if (!catalog)
        return nullptr;
    // A node of the right stage and kind but without a sub-root is passed over, so that a later
    // one can still match.
    for (const KNode* node : catalog->GetNodeList())
        if (node->GetTag() == int(stage) && node->GetData(library_key::kRootType).ToInt() == int(kind) &&
            GetSubRoot(node))
            return GetSubRoot(node);
    return nullptr;
}

/// A line names its stage in the family of its project, a substation in that of its station; naming none is
/// naming the first stage.
CString ReadDesignStage(const CGimRoot& root)
{
    const CString key = u"设计阶段"_s;
    const CString stage = root.GetRootType() == GimRootType::Substation ? root.GetBDStation().GetFamValue(key)
                                                                        : root.GetProject().GetFamValue(key);
    // Both 施工图 and 竣工图 use the construction stage. Any other text becomes preliminary here,
    // whereas GetStageCode takes unknown names for construction.
    return stage == u"施工图" || stage == u"竣工图" ? stage_name::kConstruction : stage_name::kPreliminary;
}

std::unique_ptr<KNode> BuildTable(const KNode& flattened)
{
    auto table = std::make_unique<CLevelNode>(flattened);
    BuildLevelTree(flattened, CIntellScoreLibStore::kItemLevel, *table, false);
    return table;
}

} // namespace

QStringList GetTemplateNames()
{
    QStringList names;
    for (const KNode* catalog : CIntellScoreLibStore::Instance().GetRoot(ScoreLibrary::Templates).GetNodeList())
        names.append(catalog->GetText(library_key::kCatalog));
    return names;
}

// The template's entries are loaded first so that the facts of the project overwrite them. The
// card holds a reference to the package, which has to outlive it.
CScoreCard::CScoreCard(const IGim& item, GimRootType kind) : m_item(item), m_kind(kind)
{
    LoadInfoTemplate();
    FillProjectInfo();
}

void CScoreCard::LoadInfoTemplate()
{
    toolkit::CXmlDocument document;
    if (document.LoadFile(GetScoreConfigPath() + GetProjectTypeName() + u"三维评分.xml"_s))
        if (const toolkit::CXmlElement* entries = document.GetRoot()->FindChild(u"proInfo"_s))
            m_info->LoadFromXmlElm(*entries);
    // Set even when the file or its entries are missing, since Load recognises the saved
    // information by this tag.
    m_info->SetTag(score_tag::kProjectInfo);
}

void CScoreCard::FillProjectInfo()
{
    for (const CString& key : {info_key::kProject, info_key::kSingleProject})
        m_info->SetData(key, m_item.GetProject()->GetName());

    // If several header rows name the organisation, the last one stays; without check results the
    // entry is left alone.
    if (const KNode* header = CDataCheckManage::GetInstance().FindResult(&m_item, CheckModuleType::Header))
        for (const CheckResultRow* row : header->GetNodeList())
            if (row->GetText(row_key::kFieldName) == u"组织单位")
                m_info->SetData(info_key::kDesigner, row->GetText(row_key::kFieldText));

    m_info->SetData(info_key::kStage, ReadDesignStage(m_item.GetGimRoot()));
    // An empty library gives an empty name here instead of an access out of range.
    m_info->SetData(info_key::kTemplate, GetTemplateNames().value(0));
}

Status CScoreCard::Load()
{
    // A package that was never scored is no failure; the card stays as it is.
    if (!QFileInfo::exists(GetScoreFile()))
        return {};
    KNode root;
    // The whole file is read into a separate root, so a failed read leaves information and table
    // unchanged.
    if (Status loaded = root.LoadFromLargeXmdx(GetScoreFile()); !loaded) {
        m_unreadable = true;
        return loaded;
    }
    m_unreadable = false;
    for (const KNode* node : root.GetNodeList()) {
        if (node->GetData(kIsTable).ToBool())
            m_table = BuildTable(*node);
        else if (node->GetTag() == score_tag::kProjectInfo)
            m_info->CopyFrom(*node, false);
    }
    // A file saved while the library was empty names no template; it gets the one that a new file would.
    if (m_info->GetText(info_key::kTemplate).isEmpty())
        m_info->SetData(info_key::kTemplate, GetTemplateNames().value(0));
    return {};
}

Status CScoreCard::Save() const
{
    // Existence is asked anew, so moving the file away lifts the block at once, while a mended
    // file needs another Load to clear the flag.
    if (m_unreadable && QFileInfo::exists(GetScoreFile()))
        return Failure{u"评分文件“%1”无法读取，评分未保存。请修复或移走该文件后重试！"_s.arg(GetScoreFile())};
    KNode root;
    root.InsertNode(m_info->Clone());
    if (m_table) {
        // The three entries below go on a copy, which leaves the table in use without them.
        KNode* table = root.InsertNode(DeepCopyWithSubRoots(*m_table));
        table->SetData(library_key::kLevel, 0);
        table->SetData(kIsTable, true);
        table->SetData(u"已评分"_s, 1);
    }
    return root.SaveToLargeXmdx(GetScoreFile());
}

toolkit::Result<const KNode*> CScoreCard::FindItems(const CString& templateName, const CString& stageName) const
{
    if (GetTemplateNames().isEmpty())
        return Failure{u"评分模板库中没有评分模板。"_s};
    if (const KNode* items = FindTemplateItems(templateName, m_kind, GetStageCode(stageName)))
        return items;
    return Failure{u"评分模板“%1”中没有%2%3阶段的评分表。"_s.arg(templateName, GetProjectTypeName(), stageName)};
}

Status CScoreCard::FindTable(const CString& templateName, const CString& stageName) const
{
    return FindItems(templateName, stageName);
}

Status CScoreCard::TakeTable(const CString& templateName, const CString& stageName)
{
    const toolkit::Result<const KNode*> items = FindItems(templateName, stageName);
    if (!items)
        return items;
    m_info->SetData(info_key::kTemplate, templateName);
    m_info->SetData(info_key::kStage, stageName);
    // The copy keeps scoring from writing into the library, which all cards share.
    m_table = BuildTable(*DeepCopyWithSubRoots(**items));
    return {};
}

void CScoreCard::UpdateSelfScore()
{
    // Nothing in this class calls this when a score changes or TakeTable swaps the table, so the
    // caller has to. Without a table the total is 0.
    m_info->SetData(info_key::kTotal, toolkit::CStringToolkit::DblToStr(m_table ? SumScores(*m_table) : 0));
}

CString CScoreCard::GetProjectTypeName() const
{
    return m_kind == GimRootType::Line ? u"线路工程"_s : u"变电站工程"_s;
}

// The text in a score file does not get into paths.
CString CScoreCard::GetDesignStage() const
{
    // Passing through the stage code turns whatever text is stored into one of two constants.
    const bool isPreliminary = GetStageCode(m_info->GetText(info_key::kStage)) == ScoreStage::Preliminary;
    return isPreliminary ? stage_name::kPreliminary : stage_name::kConstruction;
}

CString CScoreCard::GetScoreRulesPdf() const
{
    return GetScoreConfigPath() + u"%1三维%2评分细则.pdf"_s.arg(GetProjectTypeName(), GetDesignStage());
}

CString CScoreCard::GetScoreFile() const
{
    return GetGimItemDir(&m_item) + GetGimItemBaseName(&m_item) + u"三维设计评分.xmdx"_s;
}
