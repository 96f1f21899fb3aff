// Walks a package and applies to each file the section of the compliance rules that its place calls for. A file is
// judged once, by the first section that reaches it. A file that is absent is reported by the rule that names it.
#pragma once

#include "check_engine/compliance/compliance_rules.h"

#include <memory>
#include <unordered_set>

class ComplianceWalk
{
public:
    /// On several cores, the groups of a line or the devices of a substation are judged in stretches side by side.
    explicit ComplianceWalk(const RuleElement& ruleRoot, Cores cores = Cores::One);

    std::vector<RowPtr> CheckSubstation(const GimEntry& project) &&;
    std::vector<RowPtr> CheckLine(const GimEntry& project) &&;

private:
    using Step = void (ComplianceWalk::*)(const GimEntry&);
    using Sections = std::map<CString, ComplianceRules, std::less<>>;

    /// What a walk did, in its order, so that walks of consecutive stretches of the package can be put together as if
    /// one walk had gone through them all.
    struct Event
    {
        enum Kind : std::uint8_t {
            Judged, ///< a file was judged, giving the rows [first, last); `id` is null where it is judged every time
            Left,   ///< the walk of the deferred child `first` comes here
        };
        Kind kind;
        const void* id;
        size_t first;
        size_t last;
    };

    /// A child whose walk by `m_deferred` was left to a walk of the stretch of children that it falls in.
    struct Deferred
    {
        GimEntry child;
        ComplianceWalk* walk = nullptr;
        size_t firstEvent = 0;
        size_t lastEvent = 0;
    };

    ComplianceWalk(const std::shared_ptr<const Sections>& sections, Cores cores);

    std::vector<RowPtr> Check(const GimEntry& project, const ListKeys& topChildren, Step checkChild, Step deferred);
    void CheckProject(const GimEntry& project, const ListKeys& topChildren, Step checkChild);
    void CheckChildren(const GimEntry& parent, const ListKeys& list, Step checkChild);
    /// False when a walk reached the depth limit, and the deferred children must be walked here after all.
    bool WalkDeferred();
    void Replay(ComplianceWalk& walk, size_t firstEvent, size_t lastEvent, std::vector<RowPtr>& rows);

    void CheckF2System(const GimEntry& unit);
    void CheckF3System(const GimEntry& system);
    void CheckF4System(const GimEntry& device);
    void CheckPart(const GimEntry& part);
    void CheckSubDevices(const GimEntry& model);

    void CheckSection(const GimEntry& section);
    void CheckStrainSection(const GimEntry& strainSection);
    void CheckGroup(const GimEntry& group);
    void CheckTowerDevice(const GimEntry& device);
    void CheckWireDevice(const GimEntry& device);
    void CheckCrossDevice(const GimEntry& device);
    void CheckObjectModel(const GimEntry& object, ModelFamily modelFamily = ModelFamily::Required);

    void CheckSolidModels(const GimEntry& model);
    void WalkSolidModels(const GimEntry& model, int depth);

    /// `id` is the file's where it is judged only once.
    void ApplyRules(QStringView section, const GimEntry& entry, ModelFamily modelFamily = ModelFamily::Required,
                    const void* id = nullptr);
    void ApplyRulesOnce(QStringView section, const GimEntry& entry, ModelFamily modelFamily = ModelFamily::Required);
    void ReportUnknownTypeOnce(const GimEntry& entry, const CString& key, const CString& remark);
    /// Notes the rows from `firstRow` on as a file's judgement.
    void Judged(const void* id, size_t firstRow);

    std::shared_ptr<const Sections> m_sections;
    Cores m_cores;
    Step m_deferred = nullptr; ///< the step whose children go to stretches
    std::unordered_set<const void*> m_checkedFiles;
    std::unordered_set<const void*> m_walkedModels;
    std::vector<GimEntry> m_cutModels; ///< by the depth limit, to be walked from there
    std::vector<RowPtr> m_rows;
    std::vector<Event> m_events;
    std::vector<Deferred> m_deferredChildren;
    std::vector<std::unique_ptr<ComplianceWalk>> m_stretches;
    std::unordered_set<const void*> m_replayedFiles; ///< judged so far as the stretches are put together
    bool m_reachedDepthLimit = false;                ///< then the walks went on in pieces
};
