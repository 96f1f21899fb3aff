/*
 * Follows the placed objects of a substation or a line to the geometry file that their model
 * resolves to, and makes a row when the Mod folder lacks that file. Both walks feed one
 * MissingModels, which drops repeats and hands its rows over, sorted, once the walk is done. On a
 * line, objects are reached through sections, strain sections and groups, and the type of a group
 * decides which of its objects are tested.
 */
#include "check_engine/model_entire_task.h"

#include "check_engine/package/project_structure.h"

#include <set>

namespace {

// Tries both spellings of the English key before the Chinese name. A key that is present but empty
// does not end the search.
CString GetProjectName(const GimEntry& device)
{
    for (const CString& key : {u"PROJECTNAME"_s, u"Projectname"_s}) {
        if (const CString name = device.Family().Value(key); !name.isEmpty())
            return name;
    }
    return device.FamilyValueByChineseName(family_key::kNameInProject);
}

// A model without a symbol name is reported under the type in its family.
CString GetDevModelName(const GimEntry& model)
{
    const CString symbol = model.Value(gim_key::kSymbolName);
    return symbol.isEmpty() ? model.Family().Value(gim_key::kType) : symbol;
}

std::pair<CheckObjectTag, CString> TagAndNameOf(WireType type)
{
    if (type == WireType::GroundWire)
        return {CheckObjectTag::GroundWire, u"地线"_s};
    if (type == WireType::Adss)
        return {CheckObjectTag::Adss, u"ADSS"_s};
    // Any type other than the two above is reported as a conductor.
    return {CheckObjectTag::Conductor, u"导线"_s};
}

// Holds the walker by reference, so the walker must outlive it.
class MissingModels
{
public:
    explicit MissingModels(ModelWalker& models) : m_models(models) {}

    void CheckDevicePlacement(const GimEntry& device);
    void CheckGroup(const GimEntry& group);

    // Moves the rows out, so it must come after the last check.
    std::vector<RowPtr> TakeSortedRows()
    {
        SortByModelName(m_rows);
        return std::move(m_rows);
    }

private:
    void CheckTowerGroup(const GimEntry& group);
    void CheckWireGroup(const GimEntry& group);
    CheckResultRow* CheckLineObject(const GimEntry& object, CheckObjectTag tag);

    std::optional<CString> FindMissingFile(const GimEntry& model);
    CheckResultRow* AddCompletenessFailure(const CString& modelName, const CString& missingFile);

    ModelWalker& m_models;
    // The pairs of model name and missing file that already have a row. Two objects named A that
    // both lack x.mod give one row; a third A that lacks y.mod gives a second.
    std::set<std::pair<CString, CString>> m_reported;
    std::vector<RowPtr> m_rows;
};

// Gives nothing in two cases: the file is there, or the model resolves to no file name at all. So
// a model without any geometry reference makes no row.
std::optional<CString> MissingModels::FindMissingFile(const GimEntry& model)
{
    const CString file = m_models.FindDevModelFile(model);
    if (file.isEmpty() || model.Open(GimFolder::Mod, file).Exists())
        return std::nullopt;
    return file;
}

// Of the objects with one name that lack one file, only the first gets a row; the others get null.
CheckResultRow* MissingModels::AddCompletenessFailure(const CString& modelName, const CString& missingFile)
{
    if (!m_reported.emplace(modelName, missingFile).second)
        return nullptr;
    m_rows.push_back(MakeRow({{row_key::kModelName, modelName},
                              {row_key::kResult, false},
                              {row_key::kProblem, u"Mod文件夹中缺失%1模型文件"_s.arg(missingFile)},
                              {row_key::kLocation, u"Mod"_s}}));
    // The row stays owned by m_rows; the caller uses the pointer only to add the data of its kind
    // of object.
    return m_rows.back().get();
}

void MissingModels::CheckDevicePlacement(const GimEntry& device)
{
    const GimEntry model = device.Model();
    const auto missing = FindMissingFile(model);
    if (!missing)
        return;
    // Class name and project name together identify the device for the duplicate test, so devices
    // that share both, and the missing file, show the family and matrix of the first one met.
    const CString name = device.Value(gim_key::kClassName) + GetProjectName(device);
    if (CheckResultRow* row = AddCompletenessFailure(name, *missing)) {
        SetRowData(*row, {{row_key::kModelTypeEn, model.Value(gim_key::kType)},
                          {row_key::kCbmLocation, device.Value(gim_key::kBaseFamily)},
                          {row_key::kMatrix, device.Value(gim_key::kTransformMatrix)}});
    }
}

// Null when nothing is missing or when the same name and file already have a row, so callers must
// test the result before they add data.
CheckResultRow* MissingModels::CheckLineObject(const GimEntry& object, CheckObjectTag tag)
{
    const GimEntry model = object.Model();
    const auto missing = FindMissingFile(model);
    CheckResultRow* row = missing ? AddCompletenessFailure(GetDevModelName(model), *missing) : nullptr;
    if (row) {
        row->SetTag(int(tag));
        row->SetData(row_key::kCbmLocation, object.Name());
    }
    return row;
}

void MissingModels::CheckTowerGroup(const GimEntry& group)
{
    const auto check = [&](const std::vector<GimEntry>& objects, CheckObjectTag tag) {
        for (const GimEntry& object : objects) {
            if (CheckResultRow* row = CheckLineObject(object, tag)) {
                // The matrix belongs to the single object, but the position is read from the group
                // and is the same for all its objects.
                SetRowData(*row, {{row_key::kMatrix, object.Value(gim_key::kTransformMatrix)},
                                  {row_key::kBlha, group.Value(gim_key::kBlha)}});
            }
        }
    };
    // A group without a tower key gives an entry without keys here, which resolves to no file and
    // so makes no row.
    check({group.Child(gim_link::kTower)}, CheckObjectTag::Tower);
    check(group.Children(entry_list::kStrings), CheckObjectTag::String);
    check(group.Children(entry_list::kBases), CheckObjectTag::Base);
    check(group.Children(entry_list::kSubDevices), CheckObjectTag::TowerSubDevice);
}

// The first sub-device with two different ends stands for the group.
void MissingModels::CheckWireGroup(const GimEntry& group)
{
    const auto start = [](const GimEntry& wire) { return wire.Value(u"POINT0.BLHA"_s); };
    const auto end = [](const GimEntry& wire) { return wire.Value(u"POINT1.BLHA"_s); };
    const std::vector<GimEntry> devices = group.Children(entry_list::kSubDevices);
    // A sub-device that lacks both ends compares empty with empty and is passed over too.
    const auto wire =
        std::ranges::find_if(devices, [&](const GimEntry& device) { return start(device) != end(device); });
    if (wire == devices.end())
        return;

    const auto [tag, typeName] = TagAndNameOf(GetWireType(group));
    CheckResultRow* row = CheckLineObject(*wire, tag);
    if (!row)
        return;
    SetRowData(*row, {{row_key::kWireStart, start(*wire)},
                      {row_key::kWireEnd, end(*wire)},
                      {row_key::kKValue, wire->Value(row_key::kKValue)},
                      {row_key::kSplit, wire->Value(row_key::kSplit)},
                      {row_key::kWireType, typeName}});
    // A split of 4 copies eight matrices: indexes 0 to 3, each for 0 and for 1. Count also bounds
    // the loop when the file holds an absurd number.
    for (int index = 0, count = wire->Count(row_key::kSplit); index < count; ++index) {
        for (const CString& key : {row_key::WireMatrix(0, index), row_key::WireMatrix(1, index)})
            row->SetData(key, wire->Value(key));
    }
}

void MissingModels::CheckGroup(const GimEntry& group)
{
    switch (GetGroupType(group)) {
    case GroupType::Tower:
        CheckTowerGroup(group);
        break;
    case GroupType::Wire:
        CheckWireGroup(group);
        break;
    case GroupType::Cross:
        // Each crossing is tested by itself, and its row needs no more than the tag and location
        // that CheckLineObject sets.
        for (const GimEntry& crossing : group.Children(entry_list::kSubDevices))
            CheckLineObject(crossing, CheckObjectTag::Crossing);
        break;
    case GroupType::Unknown:
        break;
    }
}

} // namespace

CheckModules CModelEntireTask::CheckSubstation(const CheckInput& input)
{
    const auto station = FindTopFile(input.project);
    if (!station)
        return {};
    MissingModels missing(Models());
    WalkSubstationDevices(*station, [&](const GimEntry& device) { missing.CheckDevicePlacement(device); });
    return OneModule(CheckModuleType::Completeness, missing.TakeSortedRows());
}

CheckModules CModelEntireTask::CheckLine(const CheckInput& input)
{
    const auto line = FindTopFile(input.project);
    if (!line)
        return {};
    MissingModels missing(Models());
    // Once the check is stopped, Children returns empty lists, so these loops soon run dry; the
    // rows found until then are still returned.
    for (const GimEntry& section : line->Children(entry_list::kSections)) {
        for (const GimEntry& strainSection : section.Children(entry_list::kStrainSections)) {
            for (const GimEntry& group : strainSection.Children(entry_list::kGroups))
                missing.CheckGroup(group);
        }
    }
    return OneModule(CheckModuleType::Completeness, missing.TakeSortedRows());
}
