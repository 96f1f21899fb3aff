// The vocabulary of score tables, deduction rules and design statistics.
#pragma once

#include "host/toolkit/text.h"

/// The tag of a stage in a template, and of the score table that is taken from it.
enum class ScoreStage { Preliminary = 2, Construction = 3 };

/// The tag of a category of statistics, and of the score items that are about it.
enum class ScoreCategory {
    Towers = 11,
    Wires = 12,
    Insulators = 13,
    Foundations = 14,
    PrimaryEquipment = 21,
    LightningAndGrounding = 22,
    SecondaryEquipment = 23,
    Buildings = 24,
    Site = 25,
};

namespace score_tag {
inline constexpr int kRule = 1;
inline constexpr int kProjectInfo = 1;
inline constexpr int kGeneralItem = 30; ///< an item without statistics
inline constexpr int kNote = 40;        ///< the closing row of the score sheet
} // namespace score_tag

namespace library_key {
inline const CString kLevel = u"Level"_s;
inline const CString kCatalog = u"CataLog"_s;
inline const CString kIsStandard = u"标准库"_s;
inline const CString kRootType = u"GimRootType"_s;
inline const CString kIsListed = u"Display"_s; ///< false for the note of a score table, which the lists leave out
} // namespace library_key

namespace item_key {
inline const CString kSerial = u"序号"_s;
inline const CString kTitle = u"评价项目"_s;
inline const CString kPoints = u"分值"_s;
inline const CString kCriterion = u"评分标准"_s;
inline const CString kScore = u"得分"_s; ///< a text, which is empty until there is a score
inline const CString kReason = u"扣分原因"_s;
inline const CString kByHand = u"change"_s; ///< the score is the reviewer's, or is left to the reviewer
inline const CString kNoteText = u"说明"_s;
inline const CString kIsBold = u"Border"_s;
inline const CString kRowHeight = u"RowH"_s;
} // namespace item_key

namespace rule_key {
inline const CString kNumber = u"编号"_s;
inline const CString kCode = u"规则"_s;
inline const CString kArgument = u"模型名称"_s;
inline const CString kDeduction = u"扣分值"_s;
inline const CString kDescription = u"规则说明"_s;
inline const CString kDeductionText = u"扣分说明"_s;
inline const CString kIsChosen = u"选择"_s;
inline const CString kTookEffect = u"Display"_s;
} // namespace rule_key

/// The entries of the project information.
namespace info_key {
inline const CString kProject = u"输变电工程名称"_s;
inline const CString kSingleProject = u"单项工程名称"_s;
inline const CString kOwner = u"业主单位名称"_s;
inline const CString kDesigner = u"设计单位名称"_s;
inline const CString kReviewer = u"评审单位名称"_s;
inline const CString kTotal = u"设计单位自评分"_s;
inline const CString kStage = u"工程设计阶段"_s;
inline const CString kTemplate = u"选用模板"_s;
} // namespace info_key

namespace stage_name {
inline const CString kPreliminary = u"初步设计"_s;
inline const CString kConstruction = u"施工图设计"_s;
} // namespace stage_name

/// Keys of statistics rows. All but the first hold kYes or kNo.
namespace stat_key {
inline const CString kRuleType = u"规则TYPE"_s;
inline const CString kIsMandatory = u"必做项"_s;
inline const CString kIsModelled = u"建模"_s;
inline const CString kLacksAttributes = u"缺失属性"_s;
inline const CString kLacksModel = u"缺失模型"_s;

inline const CString kYes = u"是"_s;
inline const CString kNo = u"否"_s;
} // namespace stat_key

namespace score_layout {
inline const CString kScoring = u"三维设计评分.xml"_s;
inline const CString kTemplates = u"三维智能评分模板库界面配置.xml"_s;
inline const CString kRules = u"三维智能评审规则库界面配置.xml"_s;
} // namespace score_layout
