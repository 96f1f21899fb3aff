/*
 * Looks up the model objects behind a colour finding by comparing file names, ignoring case.
 * FindColorObjects picks a search by category, each search collects nodes in ColorSearch, and the
 * result is moved out at the end. Towers and their parts are narrowed down by tower number, wires
 * by strain section, and fittings not at all.
 */
#include "check_ui/line/color_search.h"

#include "check_ui/line/line_categories.h"
#include "host/gim/gim_common_tools.h"
#include "host/toolkit/paths.h"

using namespace CGimCommonTools;

namespace {

bool IsSame(const CString& first, const CString& second)
{
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

// Serves one finding and one search. It keeps a reference to the finding, which must outlive it,
// and TakeFound empties it.
class ColorSearch
{
public:
    ColorSearch(const CheckResultRow& finding, const CGimRoot& root)
        : m_finding(finding), m_root(root), m_file(finding.GetText(row_key::kFileName))
    {
    }

    void FindTowers();
    void FindTowerParts(std::vector<CGimTowerSubDevice> (CGimTowerPackage::*getParts)() const);
    void FindWireSubDevices();
    void FindFittings();

    std::vector<KNode*> TakeFound() { return std::move(m_found); }

private:
    std::vector<CGimTowerPackage> GetTowersNumbered(const QStringList& numbers) const;
    bool HasModel(const CGimBase& object) const;
    void AddAllWithModel(const auto& objects);

    const CheckResultRow& m_finding;
    CGimRoot m_root;
    CString m_file;
    std::vector<KNode*> m_found;
};

// Keeps the towers whose number is in the list, ignoring case, so "n12" finds "N12". Groups whose
// tower has no family node are dropped, and FindTowers relies on that.
std::vector<CGimTowerPackage> ColorSearch::GetTowersNumbered(const QStringList& numbers) const
{
    std::vector<CGimTowerPackage> groups = GetGimTowerPackageListInOrder(m_root);
    std::erase_if(groups, [&](const CGimTowerPackage& group) {
        // The check reads the number by its English key, whatever its Chinese name is.
        const FamNode* family = group.GetTower().GetFamNode();
        const FamDatum* number = family ? family->Find(gim_key::kTowerNumber) : nullptr;
        // The null test has to come first, because the fallback reads the number through the
        // family.
        return !family ||
               !numbers.contains(number ? number->value : family->GetValue(row_key::kTowerNumber), Qt::CaseInsensitive);
    });
    return groups;
}

// Compares the file of the model that the object points to, not the object's own file. An object
// without a model never matches.
bool ColorSearch::HasModel(const CGimBase& object) const
{
    const CGimDev model = CGimSubDevice(object).GetObjectModelPointer();
    return model && IsSame(model.GetGimFileName(), m_file);
}

void ColorSearch::AddAllWithModel(const auto& objects)
{
    for (const CGimBase& object : objects) {
        if (HasModel(object))
            m_found.push_back(object.get());
    }
}

void ColorSearch::FindTowers()
{
    for (const CGimTowerPackage& group : GetTowersNumbered({m_finding.GetText(row_key::kTowerNumber)})) {
        const CGimTowerSubDevice tower = group.GetTower();
        // Either the tower's own file or the base name of its property file may be the one the
        // finding names. The family node is used without a test because GetTowersNumbered has
        // removed towers lacking one.
        if (IsSame(m_file, tower.GetGimFileName()) ||
            IsSame(m_file, toolkit::GetFileBaseName(tower.GetFamNode()->GetPropertyFileName())))
            m_found.push_back(tower.get());
    }
}

void ColorSearch::FindTowerParts(std::vector<CGimTowerSubDevice> (CGimTowerPackage::*getParts)() const)
{
    // The finding may name several towers in one text: "N1、N2" searches both.
    for (const CGimTowerPackage& group : GetTowersNumbered(m_finding.GetText(row_key::kOwnerTower).split(u'、'))) {
        const std::vector<CGimTowerSubDevice> parts = (group.*getParts)();
        // Only the first matching part of each tower is taken. Three strings with the same model
        // on N1 give one object, while one on N1 and one on N2 give two, which IsAmbiguous reports
        // as a choice.
        const auto first = std::ranges::find_if(parts, [this](const CGimBase& part) { return HasModel(part); });
        if (first != parts.end())
            m_found.push_back(first->get());
    }
}

void ColorSearch::FindWireSubDevices()
{
    for (const CGimBase& section : GetGimSubNodeListByType(m_root, gim_tag::kStrainSection)) {
        // Only the first strain section with the named file is searched. If none has it, nothing
        // is found.
        if (IsSame(section.GetGimFileName(), m_finding.GetText(row_key::kStrainSectionFile)))
            return AddAllWithModel(GetGimSubNodeListByType(section, gim_tag::kWireSubDevice));
    }
}

// Tower and section are not consulted here, so a model used in many places gives many objects.
// Both the strings of all towers and the wire sub-devices of the whole line are searched.
void ColorSearch::FindFittings()
{
    for (const CGimTowerPackage& group : GetGimTowerPackageListInOrder(m_root))
        AddAllWithModel(group.GetStrings());
    AddAllWithModel(GetGimSubNodeListByType(m_root, gim_tag::kWireSubDevice));
}

} // namespace

// The category must equal one of the names in line_category, since the comparison is exact.
std::vector<KNode*> FindColorObjects(const CString& category, const CheckResultRow& finding, const CGimRoot& root)
{
    ColorSearch search(finding, root);
    if (category == line_category::kTower)
        search.FindTowers();
    else if (category == line_category::kInsulator)
        search.FindTowerParts(&CGimTowerPackage::GetStrings);
    else if (category == line_category::kBase)
        search.FindTowerParts(&CGimTowerPackage::GetBases);
    else if (line_category::IsWire(category))
        search.FindWireSubDevices();
    else if (category == line_category::kFitting)
        search.FindFittings();
    return search.TakeFound();
}

bool IsAmbiguous(const std::vector<KNode*>& objects)
{
    // No object at all is not ambiguous, and more than one always is.
    if (objects.size() != 1)
        return objects.size() > 1;
    const CGimBase object(objects.front());
    // A single object can still stand in several places when it, or its parent, is shared. One
    // string below a parent that itself has two parents appears twice in the tree, so it is
    // ambiguous.
    return object.GetParentNum() > 1 || object.GetParentByIndex(0).GetParentNum() > 1;
}
