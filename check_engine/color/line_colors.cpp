/*
 * Walks the strain sections of a line and compares the colour read from each model with a fixed
 * standard for its kind. Tower groups lead to towers, strings and bases, wire groups to wires and
 * fittings, and every comparison ends in CheckColor, which adds a row only on failure. Tower
 * numbers met on the way are added to the strain section walk, the same object that wire rows ask
 * for their owner text. The modules are taken once, after the last section.
 */
#include "check_engine/color/line_colors.h"

#include "check_engine/color/standard_colors.h"
#include "check_engine/package/project_structure.h"
#include "check_engine/result_rows.h"

using enum CheckModuleType;

namespace {

const CString kWhite = u"255,255,255"_s;
const CString kConcrete = u"192,192,192"_s;
const CString kFittingGrey = u"208,208,208"_s;

// TakeModules hands the modules out in this order. Each label states that the line has no such
// object, such as 无杆塔 for no tower.
constexpr std::pair<CheckModuleType, QStringView> kModulesAndEmptyLabels[] = {
    {TowerColor, u"无杆塔"},     {InsulatorColor, u"无绝缘子"}, {BaseColor, u"无基础"},
    {ConductorColor, u"无导线"}, {GroundWireColor, u"无地线"},  {FittingColor, u"无金具"},
};

std::optional<CString> TowerStandard(const GimEntry& family)
{
    // Steel towers and poles, and families without a texture, should be white, and reinforced
    // concrete poles 192,192,192. Any other texture has no standard, so CheckTower compares
    // nothing for it.
    const CString texture = family.Value(u"TEXTURE"_s);
    if (texture.isEmpty() || texture == u"角钢塔" || texture == u"钢管塔" || texture == u"钢管杆")
        return kWhite;
    if (texture == u"钢筋混凝土杆")
        return kConcrete;
    return std::nullopt;
}

// Only a disc insulator states its material; 2 is glass.
CString InsulatorStandard(const GimEntry& family)
{
    // No material key gives 255,96,96, the value 2 gives 193,255,255, and any other value
    // 183,128,108. The key must be tested first, or insulators without one would fall into the
    // last case.
    if (!family.Has(family_key::kMaterial))
        return u"255,96,96"_s;
    return family.Value(family_key::kMaterial) == u"2" ? u"193,255,255"_s : u"183,128,108"_s;
}

CString TypeOf(const GimEntry& model)
{
    return model.Family().Value(gim_key::kType);
}

/// The models that the objects name.
std::vector<GimEntry> ModelsOf(const std::vector<GimEntry>& objects)
{
    std::vector<GimEntry> models;
    for (const GimEntry& object : objects) {
        // An object that names no model is dropped here and leaves no trace in the rows. A model
        // named by several objects is listed once for each of them, as the rows also name the
        // tower.
        if (const GimEntry model = object.Model(); !model.Name().isEmpty())
            models.push_back(model);
    }
    return models;
}

class LineColors
{
public:
    explicit LineColors(ModelWalker& models) : m_models(models) {}

    void CheckStrainSection(StrainSectionWalk& strainSection);
    CheckModules TakeModules();

private:
    void CheckTowerGroup(const GimEntry& group, StrainSectionWalk& strainSection);
    void CheckTower(const GimEntry& tower, const CString& number);
    void CheckInsulatorColors(const GimEntry& string, const CString& towerNumber);
    void CheckStringFittings(const GimEntry& string);
    void CheckWireGroup(const GimEntry& group, const StrainSectionWalk& strainSection);
    void CheckWire(const GimEntry& model, WireType type, const StrainSectionWalk& strainSection);
    void CheckFittingColor(const GimEntry& fitting, const GimEntry& owner);
    void CheckColor(CheckModuleType module, const GimEntry& model, const CString& standard,
                    std::initializer_list<KNode::Datum> names);

    ModelWalker& m_models;
    RowsByCategory m_rows;
    // Ids of the strings whose fittings are done. The set lasts for the whole line, so a string
    // met again in another strain section is skipped too.
    QSet<const void*> m_stringsWithCheckedFittings;
};

void LineColors::CheckStrainSection(StrainSectionWalk& strainSection)
{
    for (const GimEntry& group : strainSection.file.Children(entry_list::kGroups)) {
        // A tower group writes to the walk, while a wire group only reads it, as it stands at that
        // moment. Groups of any other type are passed over.
        const GroupType type = GetGroupType(group);
        if (type == GroupType::Tower)
            CheckTowerGroup(group, strainSection);
        else if (type == GroupType::Wire)
            CheckWireGroup(group, strainSection);
    }
}

void LineColors::CheckTowerGroup(const GimEntry& group, StrainSectionWalk& strainSection)
{
    const GimEntry tower = group.Child(gim_link::kTower);
    const CString number = tower.Family().Value(gim_key::kTowerNumber);
    // A tower without a model is neither added to the walk nor checked, but its number still
    // appears in the rows of the strings and bases of its group.
    if (!tower.Model().Name().isEmpty()) {
        strainSection.towers.Add(number);
        CheckTower(tower, number);
    }
    for (const GimEntry& string : ModelsOf(group.Children(entry_list::kStrings))) {
        CheckInsulatorColors(string.OpenByExtension(string.Name()), number);
        CheckStringFittings(string.OpenByExtension(string.Name()));
    }
    for (const GimEntry& base : ModelsOf(group.Children(entry_list::kBases))) {
        CheckColor(BaseColor, base, kConcrete,
                   {{row_key::kOwnerTower, number},
                    {row_key::kBaseType, TypeOf(base)},
                    {row_key::kFileName, base.BaseName()}});
    }
}

void LineColors::CheckTower(const GimEntry& tower, const CString& number)
{
    // Noted before the standard is known, so that a tower whose texture has no standard still
    // counts as present. CheckColor would come too late for that.
    m_rows.Meet(TowerColor);
    if (const auto standard = TowerStandard(tower.Model().Family())) {
        CheckColor(TowerColor, tower.Model(), *standard,
                   {{row_key::kTowerNumber, number},
                    {row_key::kFileName, tower.Family().BaseName()},
                    {row_key::kTowerModel, tower.OpenByExtension(tower.Name()).Family().Value(u"TOWERTYPE"_s)}});
    }
}

void LineColors::CheckInsulatorColors(const GimEntry& string, const CString& towerNumber)
{
    // Insulators are compared anew for each use of a string, unlike its fittings, because these
    // rows name the tower.
    for (const GimEntry& insulator : m_models.FindSolids(string, device_type::kInsulator)) {
        CheckColor(InsulatorColor, insulator, InsulatorStandard(insulator.Family()),
                   {{row_key::kType, TypeOf(insulator)},
                    {row_key::kStringType, TypeOf(string)},
                    {row_key::kOwnerTower, towerNumber},
                    {row_key::kFileName, string.BaseName()}});
    }
}

// These rows name no tower, so another string of the same model would only repeat them.
void LineColors::CheckStringFittings(const GimEntry& string)
{
    if (m_stringsWithCheckedFittings.contains(string.Id()))
        return;
    m_stringsWithCheckedFittings.insert(string.Id());
    for (const CString& fitting : m_models.FindFittings(string))
        CheckFittingColor(string.Open(GimFolder::Dev, fitting), string);
}

void LineColors::CheckWireGroup(const GimEntry& group, const StrainSectionWalk& strainSection)
{
    for (const GimEntry& wire : group.Children(entry_list::kSubDevices)) {
        if (wire.Value(gim_key::kEntityName) != u"WIRE")
            continue;
        const QStringList fittings = m_models.FindFittings(wire.OpenByExtension(wire.Name()));
        for (const CString& name : fittings) {
            const GimEntry fitting = wire.Open(GimFolder::Dev, name);
            // No string owns this fitting, so it is passed as its own owner and the row shows its
            // own file. For the fittings of a string, the row shows the file of the string.
            CheckFittingColor(fitting, fitting);
        }
        // A WIRE entry with fittings is judged by those alone. Only one without any, and with a
        // model, has its own colour compared as a wire.
        if (const GimEntry model = wire.Model(); fittings.isEmpty() && !model.Name().isEmpty())
            CheckWire(model, GetWireType(group), strainSection);
    }
}

void LineColors::CheckWire(const GimEntry& model, WireType type, const StrainSectionWalk& strainSection)
{
    // Only these two types have a colour module. Without this return, the choice below would file
    // any other wire as a ground wire.
    if (type != WireType::Conductor && type != WireType::GroundWire)
        return;
    const bool isConductor = type == WireType::Conductor;
    CheckColor(isConductor ? ConductorColor : GroundWireColor, model, kWhite,
               {{isConductor ? row_key::kConductorType : row_key::kGroundWireType, TypeOf(model)},
                {row_key::kOwnerStrainSection, strainSection.OwnerText()},
                {row_key::kStrainSectionFile, strainSection.file.BaseName()},
                {row_key::kFileName, model.BaseName()}});
}

void LineColors::CheckFittingColor(const GimEntry& fitting, const GimEntry& owner)
{
    CheckColor(FittingColor, fitting, kFittingGrey,
               {{row_key::kType, TypeOf(fitting)}, {row_key::kFileName, owner.BaseName()}});
}

void LineColors::CheckColor(CheckModuleType module, const GimEntry& model, const CString& standard,
                            std::initializer_list<KNode::Datum> names)
{
    // Comes before the comparison, so that a model that passes and adds no row is still recorded
    // as met.
    m_rows.Meet(module);
    const auto color = m_models.ReadDevModelColor(model);
    if (color && MatchLineColor(standard, color->color))
        return;

    // Reached when the colour differs from the standard and also when none could be read. In the
    // second case the row has neither colour nor location, only the standard and the failed
    // result.
    RowPtr row = MakeRow(names);
    if (color)
        SetRowData(*row, {{row_key::kColor, color->color}, {row_key::kLocation, color->path}});
    SetRowData(*row, {{row_key::kStandardColor, standard}, {row_key::kLineColorResult, false}});
    m_rows.Add(module, std::move(row));
}

CheckModules LineColors::TakeModules()
{
    CheckModules modules;
    for (const auto& [type, emptyLabel] : kModulesAndEmptyLabels)
        modules.push_back(m_rows.TakeModule(type, emptyLabel.toString()));
    return modules;
}

} // namespace

CheckModules CheckLineColors(const GimEntry& line, ModelWalker& models)
{
    // One object serves all sections. With one for each section, the set of finished strings would
    // start empty every time and the same fitting rows would be repeated.
    LineColors colors(models);
    for (const GimEntry& section : line.Children(entry_list::kSections)) {
        for (StrainSectionWalk& strainSection : ListStrainSections(section))
            colors.CheckStrainSection(strainSection);
    }
    return colors.TakeModules();
}
