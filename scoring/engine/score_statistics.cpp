/*
 * Turns a design package and its check results into the statistics tree, and a row of that tree
 * into a list of its attribute problems. CollectScoreNodes chooses the categories by the package's
 * kind, and BuildCategoryNode sends each one to a collector that walks the model's elements and
 * adds a row for each object it accepts to a CStatisticsRows, which ranks and merges them.
 * Buildings and site bypass those rows and list IFC files instead. BuildAttributeDetail works from
 * a row alone and needs no evidence.
 */
#include "scoring/engine/score_statistics.h"

#include "check_ui/field_rows.h"
#include "host/toolkit/path_config.h"
#include "host/toolkit/xml_document.h"
#include "scoring/engine/statistics_rows.h"

using enum ScoreCategory;
using namespace toolkit;

namespace {

// Serves both as the key read from the device and as the key under which the value is put into its
// row.
const CString kClassName = u"模型分类名称"_s;

/// None without a model.
template <class View>
std::vector<View> ElementsOf(const ScoreEvidence& evidence, int tag)
{
    // The collectors do not test the model themselves: with an empty list their loops do not run,
    // and the category still gets its node.
    const std::vector<KNode*> elements = evidence.model ? evidence.model->GetAllNode(tag) : std::vector<KNode*>();
    return std::vector<View>(elements.begin(), elements.end());
}

CString GetTowerNumber(const CGimTowerPackage& position)
{
    return position.GetTower().GetFamValue(row_key::kTowerNumber);
}

// A section with the towers N1, N2 and N3 gives "N1～N3"; one with the single tower N1 gives "N1",
// without the sign.
CString GetSegmentTowerRange(const CGimSegment& section)
{
    const int count = section.GetTowerGroupNum();
    const CString first = GetTowerNumber(section.GetTowerGroup(0));
    return count < 2 ? first : first + u'～' + GetTowerNumber(section.GetTowerGroup(count - 1));
}

void AddTowers(const ScoreEvidence& evidence, CStatisticsRows& rows)
{
    // Indexed once for all towers. Add reads the findings only during the call and clones the row
    // that it finds, so an index local to this function lives long enough.
    const auto findings = ObjectFindings::OfLine(evidence, line_object::kTower);
    for (const auto& position : ElementsOf<CGimTowerPackage>(evidence, gim_tag::kTowerGroup)) {
        const CGimTowerSubDevice tower = position.GetTower();
        const CGimDev model = tower.GetObjectModelPointer();
        rows.Add({tower, model, line_object::kTower.name}, &findings,
                 {{row_key::kTowerType, model.GetFamValue(row_key::kTowerType)},
                  {row_key::kTowerNumber, GetTowerNumber(position)}});
    }
}

void AddWires(const ScoreEvidence& evidence, CStatisticsRows& rows)
{
    const auto conductors = ObjectFindings::OfLine(evidence, line_object::kConductor);
    const auto groundWires = ObjectFindings::OfLine(evidence, line_object::kGroundWire);
    const auto adss = ObjectFindings::OfLine(evidence, line_object::kAdss);
    // The keys are in upper case, which is why the wire's type is converted before the lookup:
    // "opgw" becomes "OPGW" and shares the findings of the ground wires. A type that is not listed
    // yields a null pointer, which Add takes as a kind that the check does not look at; the wire
    // still gets its row.
    const QHash<CString, const ObjectFindings*> findingsOfType{
        {u"CONDUCTOR"_s, &conductors}, {u"GROUNDWIRE"_s, &groundWires}, {u"OPGW"_s, &groundWires}, {u"ADSS"_s, &adss}};

    for (const auto& section : ElementsOf<CGimSegment>(evidence, gim_tag::kStrainSection)) {
        const CString towers = GetSegmentTowerRange(section);
        for (const CGimWirePackage& group : section.GetWireGroups()) {
            const CString type = group.GetWireType().toUpper();
            for (const CGimWireSubDevice& wire : group.GetSubDevices()) {
                const CGimDev model = wire.GetObjectModelPointer();
                rows.Add({wire, model, type}, findingsOfType.value(type),
                         {{row_key::kConductorType, model.GetFamValue(row_key::kType)},
                          {row_key::kOwnerStrainSection, towers}});
            }
        }
    }
}

// Strings and foundations differ only in the getter, the findings and the column for the type. The
// type is read from the model under the same key for both, and `typeKey` decides only where it is
// stored in the row.
void AddTowerParts(const ScoreEvidence& evidence, CStatisticsRows& rows, const LineObjectKind& kind,
                   std::vector<CGimTowerSubDevice> (CGimTowerPackage::*partsOf)() const, const CString& typeKey)
{
    const auto findings = ObjectFindings::OfLine(evidence, kind);
    for (const auto& position : ElementsOf<CGimTowerPackage>(evidence, gim_tag::kTowerGroup)) {
        const CString tower = GetTowerNumber(position);
        for (const CGimTowerSubDevice& part : (position.*partsOf)()) {
            const CGimDev model = part.GetObjectModelPointer();
            rows.Add({part, model, kind.name}, &findings,
                     {{typeKey, model.GetFamValue(row_key::kType)}, {row_key::kOwnerTower, tower}});
        }
    }
}

// The symbol name comes from the model's content family, the other two names from the device
// element itself, so both halves of `device` must be filled in.
void AddStationDevice(CStatisticsRows& rows, const CStatisticsRows::Object& device, const ObjectFindings& findings)
{
    rows.Add(device, &findings,
             {{row_key::kDevice, device.model.GetFamValue(gim_key::kSymbolName, gim_family::kContent)},
              {row_key::kNameInProject, device.element.GetFamValue(row_key::kNameInProject)},
              {kClassName, device.element.GetFamValue(kClassName)}});
}

/// Whether a device is mandatory, by its TYPE in lower case. The first class of a type counts.
std::map<CString, bool> ReadDeviceClasses(const QStringList& sections)
{
    std::map<CString, bool> classes;
    CXmlDocument document;
    // Without this file the map stays empty, and AddStationEquipment then adds no rows at all.
    if (!document.LoadFile(CPathConfig::GetSystemPath() + u"硬碰撞检测/变电设备分类.xml"_s))
        return classes;
    // The order of the sections matters, since the first entry for a type is kept: a type with
    // Necessary 1 in the first section and 0 in the second stays mandatory. Any number other than
    // 1 means not mandatory.
    for (const CString& name : sections)
        if (const CXmlElement* section = document.GetRoot()->FindChild(name))
            for (const CXmlElement* element : section->GetChildren())
                classes.try_emplace(element->GetAttribute(u"Type"_s).toLower(),
                                    CStringToolkit::StrToIntW(element->GetAttribute(u"Necessary"_s)) == 1);
    return classes;
}

void AddStationEquipment(const ScoreEvidence& evidence, CStatisticsRows& rows, const QStringList& sections)
{
    const std::map<CString, bool> classes = ReadDeviceClasses(sections);
    const auto findings = ObjectFindings::OfStation(evidence);
    for (const auto& device : ElementsOf<CGimBDEquipment>(evidence, gim_tag::kEquipment)) {
        const CGimDev model = device.GetSubEquipDev();
        const CString type = model.GetFamValue(gim_key::kType, gim_family::kContent);
        // This test also divides the primary from the secondary equipment: a device whose type is
        // empty or not in the given sections is left out. The lookup ignores case, but the row
        // keeps the type as the model spells it.
        if (const auto found = classes.find(type.toLower()); !type.isEmpty() && found != classes.end())
            AddStationDevice(rows, {device, model, type, found->second}, findings);
    }
}

// Devices are picked by their name in the project, not by their type, and the device classes are
// not consulted, so each row keeps the default of being mandatory. A name that holds both words
// counts as a lightning rod: "避雷针接地" gets the rule type "避雷针", not "接地网".
void AddLightningAndGrounding(const ScoreEvidence& evidence, CStatisticsRows& rows)
{
    const CString rod = u"避雷针"_s;
    const auto findings = ObjectFindings::OfStation(evidence);
    for (const auto& device : ElementsOf<CGimBDEquipment>(evidence, gim_tag::kEquipment)) {
        const CString name = device.GetFamValue(row_key::kNameInProject);
        if (name.contains(rod) || name.contains(u"接地"))
            AddStationDevice(rows, {device, device.GetSubEquipDev(), name.contains(rod) ? rod : u"接地网"_s}, findings);
    }
}

// These nodes hold file names only, with no verdicts and no merging. Nothing here tells buildings
// from site, so both categories list the same files.
std::unique_ptr<KNode> ListIfcFiles(const ScoreEvidence& evidence, ScoreCategory category)
{
    auto node = std::make_unique<KNode>(int(category));
    for (const auto& file : ElementsOf<CGimBDIFC>(evidence, gim_tag::kIfcFile))
        node->InsertNode(KNode::kAppend, 0)->SetData(u"ifc文件名称"_s, file.GetGimFileName());
    return node;
}

std::unique_ptr<KNode> BuildCategoryNode(const ScoreEvidence& evidence, ScoreCategory category)
{
    CStatisticsRows rows(evidence, category);
    switch (category) {
    case Towers:
        AddTowers(evidence, rows);
        break;
    case Wires:
        AddWires(evidence, rows);
        break;
    case Insulators:
        AddTowerParts(evidence, rows, line_object::kString, &CGimTowerPackage::GetStrings, row_key::kStringType);
        break;
    case Foundations:
        AddTowerParts(evidence, rows, line_object::kFoundation, &CGimTowerPackage::GetBases, row_key::kBaseType);
        break;
    case PrimaryEquipment:
        AddStationEquipment(evidence, rows, {u"电气一次设备"_s, u"材料"_s});
        break;
    case SecondaryEquipment:
        AddStationEquipment(evidence, rows, {u"电气二次设备"_s});
        break;
    case LightningAndGrounding:
        AddLightningAndGrounding(evidence, rows);
        break;
    case Buildings:
    case Site:
        return ListIfcFiles(evidence, category);
    }
    return rows.TakeMerged();
}

/// The group is called as its list of missing attributes is. `notCheckedKey` holds why a device was not checked.
void AddDetailGroup(KNode& detail, const KNode& row, const FamilyLists& lists, const CString& notCheckedKey)
{
    // The title is set on the group itself, and only its children decide whether it is kept. The
    // reasons are split at semicolons without empty parts, so "a;;b" adds two children and an
    // empty text adds none.
    auto group = std::make_unique<KNode>();
    group->SetData(row_key::kMissing, lists.missing);
    AddFieldRows(row, lists, {}, *group);
    for (const CString& reason : row.GetText(notCheckedKey).split(u';', Qt::SkipEmptyParts))
        group->InsertNode(KNode::kAppend, 0)->SetData(row_key::kMissing, reason);
    if (group->GetNodeCount() > 0)
        detail.InsertNode(std::move(group));
}

} // namespace

// The scoring of a table also uses this map to recognise category nodes as score items, so a
// category without a name here would be passed over there.
CString GetScoreCategoryName(ScoreCategory category)
{
    static const QMap<ScoreCategory, CString> names{
        {Towers, u"杆塔"_s},
        {Wires, u"导地线"_s},
        {Insulators, u"绝缘子"_s},
        {Foundations, u"基础"_s},
        {PrimaryEquipment, u"电气一次设备及材料"_s},
        {LightningAndGrounding, u"防雷、接地设施"_s},
        {SecondaryEquipment, u"二次系统设备"_s},
        {Buildings, u"建筑物、构支架及设备基础、水工暖通设施"_s},
        {Site, u"场地及周边设施"_s},
    };
    return names.value(category);
}

std::unique_ptr<KNode> CollectScoreNodes(const ScoreEvidence& evidence)
{
    auto root = std::make_unique<KNode>();
    // Every kind other than a line is treated as a substation. The order of these lists is the
    // order of the nodes under the root.
    const auto categories = evidence.kind == GimRootType::Line ? std::vector{Towers, Wires, Insulators, Foundations}
                                                               : std::vector{PrimaryEquipment, SecondaryEquipment,
                                                                             LightningAndGrounding, Buildings, Site};
    for (const ScoreCategory category : categories)
        root->InsertNode(BuildCategoryNode(evidence, category));
    return root;
}

// The common attributes come before those of the project. A row without problems gives a node
// without children, not a null pointer.
std::unique_ptr<KNode> BuildAttributeDetail(const KNode& row)
{
    auto detail = std::make_unique<KNode>();
    AddDetailGroup(*detail, row, family_lists::kCommon, row_key::kCommonNotChecked);
    AddDetailGroup(*detail, row, family_lists::kProject, row_key::kProjectNotChecked);
    return detail;
}
