/*
 * Keeps the catalogue of solutions and projects in step with their folders under the projects
 * root. An entry's folder is never stored as a path: it is put together from the folder names of
 * the entry and its parent, so a changed folder name moves everything below it. Load reads the XML
 * file and gives hidden-looking folders visible names before a caller sees the list; later changes
 * stay in memory until Save. Owner notes tie a folder to a server id, which lets an entry leave
 * the list while its folder stays recognisable.
 */
#include "plugin/projects/project_list.h"

#include "host/common_tools/windows/user_prompts.h"
#include "host/toolkit/files.h"
#include "host/toolkit/path_config.h"
#include "host/toolkit/paths.h"
#include "shared/solution_getters.h"

#include <QDateTime>

#include <functional>

using namespace list_key;

namespace {

const CString kOwnerNote = u".server-id"_s;

CString ListPath()
{
    return GetProjectsRoot() + u"项目工程列表配置.xml"_s;
}

bool SetUnreadableListAside()
{
    const CString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-hhmmss-zzz"_s);
    // The stamp goes down to milliseconds because QFile::rename does not overwrite: a second
    // unreadable list needs a name of its own.
    const CString aside = GetProjectsRoot() + u"项目工程列表配置-已损坏-%1.xml"_s.arg(stamp);
    const bool moved = QFile::rename(ListPath(), aside);
    ShowMessage(moved ? u"项目列表文件无法读取，已另存为“%1”。各项目的文件夹均未改动。"_s.arg(aside)
                      : u"项目列表文件“%1”无法读取，本次对列表的修改将不会保存。"_s.arg(ListPath()),
                kPromptCaption, MessageIcon::Warning);
    return moved;
}

void RemoveChildrenIf(CXmlElement& parent, const std::function<bool(const CXmlElement&)>& goes)
{
    // Runs from the last child to the first, since a removal shifts the indexes of the children
    // behind it.
    for (int index = parent.GetChildCount() - 1; index >= 0; --index)
        if (const CXmlElement* child = parent.GetChild(index); goes(*child))
            parent.RemoveChild(child);
}

CString NumberOf(const CXmlElement& parent, int position)
{
    // A parent without a number, such as the root, gives plain "3" for position 3; a parent
    // numbered "2" gives "2.3".
    const CString above = parent.GetAttribute(kNumber);
    return (above.isEmpty() ? above : above + u'.') + CString::number(position);
}

CXmlElement& AddEntry(CXmlElement& parent, const CString& kind, const CString& name)
{
    CXmlElement& entry = *parent.AddChild(kind);
    // The entry is already among the children here, so the count is its own position, starting at
    // 1.
    entry.SetAttribute(kNumber, NumberOf(parent, parent.GetChildCount()));
    entry.SetAttribute(kName, name);
    entry.SetAttribute(kFolderName, name);
    return entry;
}

/// The visible name of a hidden folder, or else the first of name-1, name-1-2 … that is not taken; nothing after a
/// hundred names.
std::optional<CString> FreeVisibleName(const CString& hiddenName, const std::function<bool(const CString&)>& isTaken)
{
    constexpr int kMostTries = 100;
    CString name = ServerFolderName(hiddenName);
    for (int counter = 1; counter <= kMostTries; ++counter) {
        if (!isTaken(name))
            return name;
        name += u'-' + CString::number(counter);
    }
    return std::nullopt;
}

// A build before server names were made visible gave an online entry a folder of the server's name, also one shaped
// like a temporary, with the reviewer's work in it. It takes its visible name, with all that is in it; one that
// cannot or that is open, or a local entry of such a name, is kept out of the sweeps of left-overs. Answers whether a
// folder moved.
bool ShowHiddenFolders(CXmlElement& parent, bool isOnline)
{
    bool moved = false;
    for (CXmlElement* entry : parent.GetChildren()) {
        if (entry->GetName() != kSolution && !IsProjectEntry(*entry))
            continue;
        // A project carries no online mark that is read here; it takes the state of its solution,
        // handed down by the recursion.
        const bool isOnlineEntry = IsProjectEntry(*entry) ? isOnline : !IsLocalEntry(*entry);
        const CString folder = GetProjectFolder(*entry);
        if (!folder.isEmpty() && toolkit::HasTemporaryName(entry->GetAttribute(kFolderName)) &&
            QFileInfo(folder).isDir()) {
            const CString above = GetFolderAbove(*entry);
            // Both places are asked: a listed sibling may have no folder at the moment, and a
            // folder on disk may have no entry.
            const auto isTaken = [&](const CString& name) {
                return HasChildWithFolder(parent, name) || toolkit::IsOnDisk(above + name);
            };
            const std::optional<CString> visible = isOnlineEntry && !IsListEntryOpen(*entry)
                                                       ? FreeVisibleName(entry->GetAttribute(kFolderName), isTaken)
                                                       : std::nullopt;
            // The folder path ends with a separator, which is cut off for the rename. The entry
            // gets the new name only after the move succeeded, so list and disk do not drift
            // apart.
            if (visible && QDir().rename(folder.chopped(1), above + *visible)) {
                entry->SetAttribute(kFolderName, *visible);
                moved = true;
            } else {
                toolkit::KeepOutOfSweeps(folder);
            }
        }
        // Comes after the solution's own rename, because the folders of its projects are derived
        // from the folder name just set.
        if (entry->GetName() == kSolution)
            moved |= ShowHiddenFolders(*entry, isOnlineEntry);
    }
    return moved;
}

} // namespace

CProjectList CProjectList::Load()
{
    CProjectList list;
    // The flag is raised only when the unreadable file could not be moved away. Save then writes
    // nothing, so that file is not replaced by the empty list.
    if (QFile::exists(ListPath()) && !list.m_document.LoadFile(ListPath()))
        list.m_wouldOverwriteUnreadable = !SetUnreadableListAside();
    // The list names the folders where they are now at once, whatever its caller goes on to do.
    if (ShowHiddenFolders(list.Root(), false))
        list.Save();
    return list;
}

void CProjectList::Save() const
{
    if (!m_wouldOverwriteUnreadable)
        ReportFailure(m_document.SaveFile(ListPath(), toolkit::OldFile::Discard));
}

CString GetProjectsRoot()
{
    return CPathConfig::GetAppStartPath() + u"用户工程/"_s;
}

bool IsProjectEntry(const CXmlElement& entry)
{
    return entry.GetName() == kProject;
}

bool IsLocalEntry(const CXmlElement& solution)
{
    return solution.GetAttribute(kOnLine) == u"0";
}

CXmlElement& SolutionOf(CXmlElement& entry)
{
    return IsProjectEntry(entry) ? *entry.GetParent() : entry;
}

CString KindWordOf(const CXmlElement& entry)
{
    return IsProjectEntry(entry) ? u"工程"_s : u"项目"_s;
}

CString GetFolderAbove(const CXmlElement& entry)
{
    return IsProjectEntry(entry) ? GetProjectFolder(*entry.GetParent()) : GetProjectsRoot();
}

CString GetProjectFolder(const CXmlElement& entry)
{
    // Climbs through the parent, so one unusable name empties the paths of everything below it.
    // Solution "A" with project "B" gives the projects root followed by "A/B/".
    const CString above = GetFolderAbove(entry);
    const CString name = entry.GetAttribute(kFolderName);
    return !above.isEmpty() && toolkit::IsPlainName(name) ? above + name + u'/' : CString();
}

// An empty id writes nothing and leaves a note that is already there.
void MarkFolderOwner(const CString& folder, const CString& id)
{
    // Without its note a folder is found again only while its entry stays listed; whatever wrote it goes on regardless.
    if (!id.isEmpty() && !IsFolderOf(folder, id))
        static_cast<void>(toolkit::ReplaceFile(folder + kOwnerNote, id.toUtf8(), toolkit::OldFile::Discard));
}

bool IsFolderOf(const CString& folder, const CString& id)
{
    // A note that cannot be read counts as no match, and so does an empty id, even against an
    // empty note.
    const auto note = toolkit::ReadFile(folder + kOwnerNote);
    return !id.isEmpty() && note && CString::fromUtf8(*note) == id;
}

void NoteOnlineFolderOwners(const CXmlElement& root)
{
    const auto note = [](const CXmlElement& entry) {
        // Folders that are not on disk are passed over; noting an owner does not create them.
        if (const CString folder = GetProjectFolder(entry); !folder.isEmpty() && QFileInfo(folder).isDir())
            MarkFolderOwner(folder, entry.GetAttribute(kId));
    };
    for (const CXmlElement* solution : root.GetChildren()) {
        if (solution->GetName() != kSolution || IsLocalEntry(*solution))
            continue;
        note(*solution);
        for (const CXmlElement* project : solution->GetChildren())
            if (IsProjectEntry(*project))
                note(*project);
    }
}

void ShowNotedHiddenFolders(const CString& folder)
{
    const CString above = toolkit::WithSeparator(folder);
    const auto isTaken = [&](const CString& name) { return toolkit::IsOnDisk(above + name); };
    // Hidden entries are asked for explicitly, since names with a leading point are otherwise left
    // out on platforms that hide them.
    for (const QFileInfo& entry : QDir(above).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // A link is left alone, and so is a folder without a note: nothing ties it to a server
        // entry.
        if (entry.isSymLink() || !toolkit::HasTemporaryName(entry.fileName()) ||
            !QFileInfo(entry.filePath() + u'/' + kOwnerNote).isFile())
            continue;
        const std::optional<CString> visible = FreeVisibleName(entry.fileName(), isTaken);
        if (!visible || !QDir().rename(entry.filePath(), above + *visible))
            toolkit::KeepOutOfSweeps(entry.filePath());
    }
}

CString ServerFolderName(const CString& name)
{
    return toolkit::VisibleName(name);
}

CString TidyEntryName(const CString& typed)
{
    // "Plan.. " becomes "Plan", and a name made of points alone becomes empty.
    CString name = typed.trimmed();
    while (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

CXmlElement& AddListEntry(CXmlElement& root, const CString& name)
{
    CXmlElement& solution = AddEntry(root, kSolution, name);
    // This mark is what IsLocalEntry reads; without it RemoveOnlineEntries would take the new
    // solution out of the list.
    solution.SetAttribute(kOnLine, u"0"_s);
    return solution;
}

CXmlElement& AddProjectEntry(CXmlElement& solution, const CString& name, const CString& type)
{
    CXmlElement& project = AddEntry(solution, kProject, name);
    project.SetAttribute(kProjectType, type);
    return project;
}

void RenumberEntries(CXmlElement& parent)
{
    for (int position = 0; CXmlElement * child : parent.GetChildren()) {
        // A child is numbered before its own children, because their numbers begin with the one
        // set here.
        child->SetAttribute(kNumber, NumberOf(parent, ++position));
        RenumberEntries(*child);
    }
}

void PruneMissingProjects(CXmlElement& parent)
{
    RemoveChildrenIf(parent, [](const CXmlElement& child) {
        // An entry whose folder path comes out empty is removed too, as an empty path is no
        // directory. Children of other kinds stay.
        return (child.GetName() == kSolution || IsProjectEntry(child)) && !QFileInfo(GetProjectFolder(child)).isDir();
    });
    // Descends only into the solutions that remain, after the missing ones are gone.
    for (CXmlElement* child : parent.GetChildren())
        if (child->GetName() == kSolution)
            PruneMissingProjects(*child);
}

void RemoveOnlineEntries()
{
    // The list file lies in this folder, so without the folder there is nothing to change.
    if (!QFileInfo(GetProjectsRoot()).isDir())
        return;
    const CProjectList list = CProjectList::Load();
    // Has to come before the removal: the ids that the notes need leave together with the entries.
    NoteOnlineFolderOwners(list.Root());
    // An entry without any online mark goes as well, since only the value "0" counts as local.
    RemoveChildrenIf(list.Root(), std::not_fn(IsLocalEntry));
    RenumberEntries(list.Root());
    list.Save();
}

CString CreateNewSolutionFolder(const CXmlElement& root, const CString& base)
{
    constexpr int kMostFailures = 20;
    // Only a failed creation counts towards the limit; names already taken just advance the
    // counter. With "<base>1" and "<base>2" taken, "<base>3" is the first one tried on disk.
    for (int counter = 1, failures = 0; failures < kMostFailures; ++counter) {
        const CString name = base + CString::number(counter);
        const CString folder = GetProjectsRoot() + name;
        // Whatever is there is somebody's: a listed solution, the work that a server entry left behind for its
        // return, or a file of the reviewer's. A link that leads nowhere holds its name too.
        if (HasChildWithFolder(root, name) || toolkit::IsOnDisk(folder))
            continue;
        if (toolkit::CreateDirectory(folder))
            return name;
        ++failures;
    }
    return {};
}

bool HasChildWithFolder(const CXmlElement& parent, const CString& name)
{
    // Compares folder names exactly, not the names shown to the user, and looks at direct children
    // only.
    return std::ranges::any_of(parent.GetChildren(),
                               [&](const CXmlElement* child) { return child->GetAttribute(kFolderName) == name; });
}

bool IsListEntryOpen(const CXmlElement& entry)
{
    const CString folder = GetProjectFolder(entry);
    if (IsProjectEntry(entry))
        return IsProjectFolderOpen(folder);
    // With nothing open the answer is no. Callers rely on this: a solution entry reported as open
    // means that GetCurSolution is not null.
    return GetCurSolution() && GetCurSolution()->GetFolder() == folder;
}

bool IsProjectFolderOpen(const CString& folder)
{
    const CSolution* solution = GetCurSolution();
    return solution && std::ranges::count(solution->GetProjects(), folder, &CProject::GetFolder) > 0;
}
