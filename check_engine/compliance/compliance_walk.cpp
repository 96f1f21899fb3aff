/*
 * Walks a project from its top file down to the solid models and judges the files it meets by the
 * rules of the section that fits their place. The check functions follow the hierarchy,
 * ApplyRulesOnce keeps a file from being judged twice, and m_events records which rows came from
 * which file. On several cores the upper levels are walked first, the deferred children are then
 * walked in stretches, and Replay merges the rows in the order of a single walk. The order of
 * steps matters throughout, because the first section to reach a file is the one that judges it.
 */
#include "check_engine/compliance/compliance_walk.h"

#include "check_engine/package/project_structure.h"
#include "check_engine/package/walk_memo.h"
#include "host/toolkit/parallel.h"
#include "host/toolkit/paths.h"

#include <numeric>
#include <span>

using namespace entry_list;

namespace {

/// Each stretch of deferred children is walked on a core of its own. A model that several stretches reach is walked
/// by each of them, so more stretches are not always faster.
constexpr size_t kStretches = 4;

} // namespace

ComplianceWalk::ComplianceWalk(const RuleElement& ruleRoot, Cores cores) : m_cores(cores)
{
    auto sections = std::make_shared<Sections>();
    // For two sections of the same name the first one stays. The finished map is shared as const,
    // so the parallel walks can read it without copies or locks.
    for (const RuleElement* section : ruleRoot.GetChildren())
        sections->try_emplace(section->GetName(), ReadComplianceRules(*section));
    m_sections = std::move(sections);
}

ComplianceWalk::ComplianceWalk(const std::shared_ptr<const Sections>& sections, Cores cores)
    : m_sections(sections), m_cores(cores)
{
}

std::vector<RowPtr> ComplianceWalk::CheckSubstation(const GimEntry& project) &&
{
    // Devices are the deferred level here, so units and systems are walked before any stretch
    // starts. The walk is used up by the call, as its rows are moved out.
    return Check(project, kSubSystems, &ComplianceWalk::CheckF2System, &ComplianceWalk::CheckF4System);
}

std::vector<RowPtr> ComplianceWalk::CheckLine(const GimEntry& project) &&
{
    return Check(project, kSections, &ComplianceWalk::CheckSection, &ComplianceWalk::CheckGroup);
}

std::vector<RowPtr> ComplianceWalk::Check(const GimEntry& project, const ListKeys& topChildren, Step checkChild,
                                          Step deferred)
{
    if (m_cores == Cores::One) {
        CheckProject(project, topChildren, checkChild);
        return std::move(m_rows);
    }
    // The structure above the deferred children is walked here; then stretches of those children are walked side by
    // side, each judging what it meets for the first time; then the stretches are put in their places, and a file
    // that an earlier stretch had judged first is left out, as one walk would have left it out. A model that a walk
    // walked again leads only to files that the earlier walk of it judged, unless the depth limit cut a cycle longer
    // than itself.
    m_deferred = deferred;
    CheckProject(project, topChildren, checkChild);
    // After a cut at the depth limit, the merge might not equal a single walk. Everything gathered
    // so far, including the record of checked files, is dropped and the project is walked again on
    // one core.
    if (!WalkDeferred()) {
        *this = ComplianceWalk(m_sections, Cores::One);
        CheckProject(project, topChildren, checkChild);
        return std::move(m_rows);
    }
    std::vector<RowPtr> rows;
    rows.reserve(m_rows.size());
    Replay(*this, 0, m_events.size(), rows);
    return rows;
}

bool ComplianceWalk::WalkDeferred()
{
    // With no deferred children the count is 0, no stretch runs, and the divisions by it below are
    // not reached.
    const size_t count = std::min(kStretches, m_deferredChildren.size());
    // All walks are created before the parallel part, so the vector does not grow while the tasks
    // use it. Each task writes to its own walk and its own children, which is why no lock is
    // needed.
    for (size_t stretch = 0; stretch < count; ++stretch)
        m_stretches.push_back(std::unique_ptr<ComplianceWalk>(new ComplianceWalk(m_sections, Cores::One)));
    std::vector<size_t> stretches(count);
    std::iota(stretches.begin(), stretches.end(), 0);
    toolkit::ForEachInParallel(stretches, [&](size_t stretch) {
        ComplianceWalk& walk = *m_stretches[stretch];
        // Multiplying before dividing spreads the remainder: 10 children in 4 stretches are cut at
        // 0, 2, 5, 7 and 10. Stretches are contiguous and in order, which Replay relies on.
        const size_t first = m_deferredChildren.size() * stretch / count;
        const size_t last = m_deferredChildren.size() * (stretch + 1) / count;
        for (Deferred& deferred : std::span(m_deferredChildren).subspan(first, last - first)) {
            deferred.walk = &walk;
            // One walk serves several children, so each child notes its own range of events.
            deferred.firstEvent = walk.m_events.size();
            (walk.*m_deferred)(deferred.child);
            deferred.lastEvent = walk.m_events.size();
        }
    });
    return !m_reachedDepthLimit &&
           std::ranges::none_of(m_stretches, [](const auto& walk) { return walk->m_reachedDepthLimit; });
}

void ComplianceWalk::Replay(ComplianceWalk& walk, size_t firstEvent, size_t lastEvent, std::vector<RowPtr>& rows)
{
    for (const Event& event : std::span(walk.m_events).subspan(firstEvent, lastEvent - firstEvent)) {
        // The event marks the place of a deferred child, and its first field is an index into
        // m_deferredChildren, not a row. The child's events are replayed here from the walk that
        // made them.
        if (event.kind == Event::Left) {
            const Deferred& deferred = m_deferredChildren[event.first];
            Replay(*deferred.walk, deferred.firstEvent, deferred.lastEvent, rows);
        } else if (!event.id || m_replayedFiles.insert(event.id).second) {
            // Moving is allowed because the row ranges of different events do not overlap.
            std::ranges::move(std::span(walk.m_rows).subspan(event.first, event.last - event.first),
                              std::back_inserter(rows));
        }
    }
}

void ComplianceWalk::CheckProject(const GimEntry& project, const ListKeys& topChildren, Step checkChild)
{
    ApplyRules(u"PROJECT", project);
    if (const auto top = FindTopFile(project); top && !top->IsEmpty()) {
        ApplyRules(u"F1SYSTEM", *top);
        CheckChildren(*top, topChildren, checkChild);
    }
}

void ComplianceWalk::CheckChildren(const GimEntry& parent, const ListKeys& list, Step checkChild)
{
    for (const GimEntry& child : parent.Children(list)) {
        // Empty children are dropped before deferral, so they take no place in a stretch.
        if (child.IsEmpty())
            continue;
        if (checkChild == m_deferred) {
            // The event must be added before the child, as the current size is the index the child
            // is about to get.
            m_events.push_back({Event::Left, nullptr, m_deferredChildren.size(), 0});
            m_deferredChildren.push_back({child});
        } else {
            (this->*checkChild)(child);
        }
    }
}

void ComplianceWalk::CheckF2System(const GimEntry& unit)
{
    // Only the rules are limited to once per file; the children are visited again when a unit
    // recurs, and are themselves judged once.
    ApplyRulesOnce(u"F2SYSTEM", unit);
    CheckChildren(unit, kSubSystems, &ComplianceWalk::CheckF3System);
}

void ComplianceWalk::CheckF3System(const GimEntry& system)
{
    ApplyRulesOnce(u"F3SYSTEM", system);
    CheckChildren(system, kSubSystems, &ComplianceWalk::CheckF4System);
}

void ComplianceWalk::CheckF4System(const GimEntry& device)
{
    ApplyRulesOnce(u"F4SYSTEM", device);
    const GimEntry model = device.Model();
    // A model with sub-devices, or with neither count, is judged as DEVDEV. A model with solid
    // models alone is not judged itself, only the files it leads to.
    if (model.Has(kSubDevices.count) || !model.Has(kSolidModels.count)) {
        ApplyRulesOnce(u"DEVDEV", model);
        CheckSubDevices(model);
    } else {
        CheckSolidModels(model);
    }
    CheckChildren(device, kSubDevices, &ComplianceWalk::CheckPart);
}

void ComplianceWalk::CheckPart(const GimEntry& part)
{
    ApplyRulesOnce(u"PART", part);
    CheckSubDevices(part.Model());
}

void ComplianceWalk::CheckSubDevices(const GimEntry& model)
{
    for (const GimEntry& subDevice : model.Children(kSubDevices, GimFolder::Dev)) {
        ApplyRulesOnce(u"DEVPHM", subDevice);
        CheckSolidModels(subDevice);
    }
}

void ComplianceWalk::CheckSection(const GimEntry& section)
{
    ApplyRulesOnce(u"F2SYSTEM", section);
    CheckChildren(section, kStrainSections, &ComplianceWalk::CheckStrainSection);
}

void ComplianceWalk::CheckStrainSection(const GimEntry& strainSection)
{
    ApplyRulesOnce(u"F3SYSTEM", strainSection);
    CheckChildren(strainSection, kGroups, &ComplianceWalk::CheckGroup);
}

void ComplianceWalk::CheckGroup(const GimEntry& group)
{
    // An unknown type yields one finding, and nothing below the group is walked, since the type
    // decides which lists and sections apply.
    switch (GetGroupType(group)) {
    case GroupType::Tower:
        ApplyRulesOnce(u"TOWERGROUP", group);
        // The tower is not filtered by CheckChildren, but ApplyRulesOnce passes over an empty
        // entry.
        CheckTowerDevice(group.Child(gim_link::kTower));
        CheckChildren(group, kStrings, &ComplianceWalk::CheckTowerDevice);
        CheckChildren(group, kBases, &ComplianceWalk::CheckTowerDevice);
        break;
    case GroupType::Wire:
        ApplyRulesOnce(u"WIREGROUP", group);
        CheckChildren(group, kSubDevices, &ComplianceWalk::CheckWireDevice);
        break;
    case GroupType::Cross:
        ApplyRulesOnce(u"CROSSGROUP", group);
        CheckChildren(group, kSubDevices, &ComplianceWalk::CheckCrossDevice);
        break;
    case GroupType::Unknown:
        ReportUnknownTypeOnce(group, gim_key::kGroupType, u"GROUPTYPE=TOWER、WIRE、CROSS"_s);
        break;
    }
}

void ComplianceWalk::CheckTowerDevice(const GimEntry& device)
{
    ApplyRulesOnce(u"TOWERDEV", device);
    CheckObjectModel(device);
}

void ComplianceWalk::CheckWireDevice(const GimEntry& device)
{
    const CString entity = device.Value(gim_key::kEntityName).toUpper();
    // The entity name chooses the section, so a device with another name is reported and its model
    // is left alone.
    if (entity != u"WIRE" && entity != u"WIRE_DEVICE") {
        ReportUnknownTypeOnce(device, gim_key::kEntityName, u"ENTITYNAME=WIRE_DEVICE,WIRE"_s);
        return;
    }
    ApplyRulesOnce(entity == u"WIRE" ? u"WIRE" : u"WIREDEV", device);
    CheckObjectModel(device);
}

void ComplianceWalk::CheckCrossDevice(const GimEntry& device)
{
    ApplyRulesOnce(u"CROSS", device);
    CheckObjectModel(device, ModelFamily::Optional);
}

void ComplianceWalk::CheckObjectModel(const GimEntry& object, ModelFamily modelFamily)
{
    const GimEntry model = object.Model();
    // A model shared by several objects is judged once, with the family setting of the object that
    // reaches it first.
    ApplyRulesOnce(u"DEV", model, modelFamily);
    CheckSolidModels(model);
}

void ComplianceWalk::CheckSolidModels(const GimEntry& model)
{
    WalkSolidModels(model, 0);
    // What the depth limit cut off is walked from where it was cut, so that a model leads to the same files whatever
    // depth it is met at.
    for (size_t cut = 0; cut < m_cutModels.size(); ++cut) {
        // This must be a copy, because the walk may append to m_cutModels and move its elements.
        // For the same reason the loop uses an index and reads the size anew each time.
        const GimEntry next = m_cutModels[cut];
        WalkSolidModels(next, 0);
    }
    m_cutModels.clear();
}

void ComplianceWalk::WalkSolidModels(const GimEntry& model, int depth)
{
    // The limit is tested before the model is marked as walked. In the other order, the restart
    // from CheckSolidModels would find it marked and skip it.
    if (depth == kMaxWalkDepth) {
        m_reachedDepthLimit = true;
        m_cutModels.push_back(model);
        return;
    }
    // This also ends cycles, as a model that leads back to itself is already in the set.
    if (!m_walkedModels.insert(model.Id()).second)
        return;
    for (const CString& name : model.Names(kSolidModels)) {
        if (toolkit::HasExtension(name, u".phm")) {
            ApplyRulesOnce(u"PHM", model.Open(GimFolder::Phm, name));
        } else if (toolkit::HasExtension(name, u".dev")) {
            const GimEntry solid = model.Open(GimFolder::Dev, name);
            ApplyRulesOnce(u"DEVPHM", solid);
            WalkSolidModels(solid, depth + 1);
        }
    }
}

void ComplianceWalk::ApplyRules(QStringView section, const GimEntry& entry, ModelFamily modelFamily, const void* id)
{
    const size_t firstRow = m_rows.size();
    // A section that the rule file does not have adds no rows, yet the file is still recorded as
    // judged.
    if (const auto rules = m_sections->find(section); rules != m_sections->end())
        CheckRules(rules->second, entry, modelFamily, m_rows);
    Judged(id, firstRow);
}

void ComplianceWalk::ApplyRulesOnce(QStringView section, const GimEntry& entry, ModelFamily modelFamily)
{
    // Emptiness is tested first, so an empty entry does not enter the set. The section is not part
    // of the key: a file judged as DEVPHM is not judged again under another section.
    if (!entry.IsEmpty() && m_checkedFiles.insert(entry.Id()).second)
        ApplyRules(section, entry, modelFamily, entry.Id());
}

void ComplianceWalk::ReportUnknownTypeOnce(const GimEntry& entry, const CString& key, const CString& remark)
{
    // The set is shared with ApplyRulesOnce, so an entry already judged gets no unknown-type
    // finding.
    if (!m_checkedFiles.insert(entry.Id()).second)
        return;
    const size_t firstRow = m_rows.size();
    m_rows.push_back(UnknownTypeRow(entry, key, remark));
    Judged(entry.Id(), firstRow);
}

void ComplianceWalk::Judged(const void* id, size_t firstRow)
{
    // An event is recorded even without rows. If a file passes in one stretch and fails under
    // another section in a later one, the empty event makes Replay drop the later rows, as a
    // single walk would not have produced them.
    m_events.push_back({Event::Judged, id, firstRow, m_rows.size()});
}
