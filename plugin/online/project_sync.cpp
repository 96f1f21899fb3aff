#include "plugin/online/project_sync.h"

#include "host/common_tools/threads/progress_agent.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/toolkit/files.h"
#include "host/toolkit/paths.h"
#include "plugin/online/down_load_file_task.h"
#include "plugin/online/solution_select_dlg.h"

using namespace list_key;
using toolkit::CStringToolkit::SplitString;

namespace {

/// A solution whose files are to be fetched, and the version that it has once they all have arrived.
struct Update
{
    CXmlElement* entry;
    CString version;
};

std::optional<ServerProjectList> FetchAndReport(ServerDialect dialect)
{
    toolkit::Result<ServerProjectList> list = toolkit::Failure{};
    CProgressAgent::Run(u"正在同步数据，请稍等..."_s, [&] { list = review_server::FetchProjectList(dialect); });
    if (!list) {
        ShowMessage(list.Reason(), kPromptCaption, MessageIcon::Error);
        return std::nullopt;
    }
    if (!list->complete)
        ShowMessage(u"数据解析错误！"_s, u"工程列表"_s, MessageIcon::Error);
    return std::move(*list);
}

void ParseReviewSpecias(ServerDialect dialect, const ServerSolution& solution)
{
    const bool isKQ = dialect == ServerDialect::KQ;
    for (const CString& group : SplitString(solution.specialities, isKQ ? u","_s : u";"_s))
        if (const QStringList parts = SplitString(group, u":"_s); parts.size() == 2)
            for (const CString& value : SplitString(parts[1], isKQ ? u"&"_s : u","_s))
                CAppStartDataTool::Instance().SetReviewSpecias(solution.id, value, parts[0]);
}

bool IsHeldBySibling(const CXmlElement& entry, const CString& name)
{
    return std::ranges::any_of(entry.GetParent()->GetChildren(), [&](const CXmlElement* sibling) {
        return sibling != &entry && sibling->GetAttribute(kFolderName) == name;
    });
}

/// Whether the search for a free name from base comes to this one: base, base-1, base-1-2 …
bool IsInNameSeries(const CString& name, const CString& base)
{
    CString next = base;
    for (int counter = 1; next.size() < name.size(); ++counter)
        next += u'-' + CString::number(counter);
    return next == name;
}

// An entry that has been away from the list finds the folder that was made for its id and that no sibling holds. One
// that took "N-1" beside a local "N" keeps its work there after "N" has gone: the first name of its series comes
// first. The server may have renamed it meanwhile, so a folder of another name is taken too.
std::optional<CString> NotedFolderName(const CXmlElement& entry)
{
    const CString base = entry.GetAttribute(kFolderName);
    const CString id = entry.GetAttribute(kId);
    const CString above = GetFolderAbove(entry);
    if (id.isEmpty() || above.isEmpty())
        return std::nullopt;
    const auto comesBefore = [&](const CString& name, const CString& found) {
        const bool inSeries = IsInNameSeries(name, base);
        const bool foundInSeries = IsInNameSeries(found, base);
        return inSeries != foundInSeries ? inSeries : inSeries && name.size() < found.size();
    };
    std::optional<CString> found;
    for (const CString& path : toolkit::ReadDirectory(above, toolkit::Depth::Children)) {
        const CString name = QFileInfo(path).fileName();
        if ((!found || comesBefore(name, *found)) && QFileInfo(path).isDir() &&
            IsFolderOf(toolkit::WithSeparator(path), id) && !IsHeldBySibling(entry, name))
            found = name;
    }
    return found;
}

} // namespace

void ResolveProFileNameClash(CXmlElement& entry, const CString& ownFolderName)
{
    const CString base = entry.GetAttribute(kFolderName);
    if (!ownFolderName.isEmpty() && base == ownFolderName && !IsHeldBySibling(entry, base))
        return;
    if (const auto noted = NotedFolderName(entry)) {
        entry.SetAttribute(kFolderName, *noted);
        return;
    }
    // A file, or a link that leads nowhere, holds the name too: the folder's path, which ends with a separator, would
    // not show it.
    const auto isTaken = [&] {
        const CString folder = GetProjectFolder(entry);
        return IsHeldBySibling(entry, entry.GetAttribute(kFolderName)) ||
               (!folder.isEmpty() && toolkit::IsOnDisk(folder.chopped(1)));
    };
    for (int counter = 1; isTaken(); ++counter)
        entry.SetAttribute(kFolderName, entry.GetAttribute(kFolderName) + u'-' + CString::number(counter));
}

namespace {

const CXmlElement* FindChildWithId(const CXmlElement& parent, const CString& id)
{
    const auto children = parent.GetChildren();
    const auto found =
        std::ranges::find(children, id, [](const CXmlElement* child) { return child->GetAttribute(kId); });
    return found == children.end() ? nullptr : *found;
}

/// The folder name that an entry of the same id had, also under another name: the server's id names the project, and
/// the reviewer's own records lie in that folder. An earlier list may have named it as the server did, shaped like a
/// temporary; the list's load gave such a folder its visible name, so a name of that shape is not kept, whatever is on
/// disk: it would be hidden, and swept.
CString KeptFolderName(const CXmlElement* earlier)
{
    const CString folder = earlier ? GetProjectFolder(*earlier) : CString();
    return !folder.isEmpty() && !toolkit::HasTemporaryName(earlier->GetAttribute(kFolderName))
               ? earlier->GetAttribute(kFolderName)
               : CString();
}

std::unique_ptr<CXmlElement> TakeOnlineEntry(CXmlElement& root, const std::function<bool(const CXmlElement&)>& matches)
{
    for (const CXmlElement* entry : root.GetChildren())
        if (!IsLocalEntry(*entry) && matches(*entry))
            return root.RemoveChild(entry);
    return nullptr;
}

bool NamesEntry(const ServerProjectList& reply, const CXmlElement& entry)
{
    return std::ranges::count(reply.solutions, entry.GetAttribute(kId), &ServerSolution::id) > 0;
}

// Their folders stay on disk with their notes, as after an offline login, also where a new solution of the same name
// comes: that one gets a folder of its own.
void PruneOnlineProjects(CXmlElement& root, const ServerProjectList& reply)
{
    for (int index = root.GetChildCount() - 1; index >= 0; --index)
        if (const CXmlElement* entry = root.GetChild(index); !IsLocalEntry(*entry) && !NamesEntry(reply, *entry))
            root.RemoveChild(entry);
}

CXmlElement& EnterSolution(CXmlElement& root, int index, const ServerSolution& solution)
{
    const auto earlier = TakeOnlineEntry(root, [&](const CXmlElement& entry) {
        return entry.GetIndex() >= index && entry.GetAttribute(kId) == solution.id;
    });
    const CString keptFolder = KeptFolderName(earlier.get());

    CXmlElement& entry = *root.InsertChild(std::make_unique<CXmlElement>(kSolution), index);
    entry.SetAttribute(kNumber, CString::number(solution.position));
    entry.SetAttribute(kName, solution.name);
    entry.SetAttribute(kFolderName, keptFolder.isEmpty() ? ServerFolderName(solution.name) : keptFolder);
    entry.SetAttribute(kOnLine, u"1"_s);
    entry.SetAttribute(kId, solution.id);
    entry.SetAttribute(kVersion, {});
    ResolveProFileNameClash(entry, keptFolder);
    const bool keepsFolder = !keptFolder.isEmpty() && entry.GetAttribute(kFolderName) == keptFolder;

    for (const ServerProject& project : solution.projects) {
        const CString keptProjectFolder =
            keepsFolder ? KeptFolderName(FindChildWithId(*earlier, project.id)) : CString();

        CXmlElement& child = AddProjectEntry(entry, project.name, project.type);
        child.SetAttribute(kNumber, u"%1.%2"_s.arg(solution.position).arg(project.position));
        child.SetAttribute(kId, project.id);
        child.SetAttribute(kFolderName,
                           keptProjectFolder.isEmpty() ? ServerFolderName(project.name) : keptProjectFolder);
        ResolveProFileNameClash(child, keptProjectFolder);
    }
    return entry;
}

void DropUnchosen(std::vector<Update>& updates)
{
    const auto drops = [](CXmlElement& entry) { return !IsChosen(entry) && entry.GetParent()->RemoveChild(&entry); };
    std::erase_if(updates, [&](const Update& update) { return drops(*update.entry); });
    for (const Update& update : updates)
        for (int index = update.entry->GetChildCount() - 1; index >= 0; --index)
            drops(*update.entry->GetChild(index));
}

void Download(const std::vector<Update>& updates, ServerDialect dialect)
{
    std::vector<std::shared_ptr<CDownLoadTask>> tasks;
    std::vector<size_t> firstTasks;
    for (const Update& update : updates) {
        firstTasks.push_back(tasks.size());
        tasks.push_back(std::make_shared<CDownLoadFileTask>(*update.entry, dialect));
        for (const CXmlElement* project : update.entry->GetChildren())
            tasks.push_back(std::make_shared<CDownLoadFileTask>(*project, dialect));
    }
    DownloadAndWait(tasks);

    for (size_t i = 0; const auto& [entry, version] : updates)
        if (std::ranges::all_of(std::span(tasks).subspan(firstTasks[i++], 1 + entry->GetChildCount()),
                                &CDownLoadTask::HasSucceeded))
            entry->SetAttribute(kVersion, version);
}

} // namespace

void SyncProjectList(ServerDialect dialect)
{
    const std::optional<ServerProjectList> reply = FetchAndReport(dialect);
    if (!reply)
        return;

    // The earlier entries hold their folders while the reply's solutions come in, also where KQ drops them after.
    const CProjectList list = CProjectList::Load();
    NoteOnlineFolderOwners(list.Root());
    if (reply->complete)
        PruneOnlineProjects(list.Root(), *reply);

    std::vector<Update> updates;
    for (const ServerSolution& solution : reply->solutions) {
        ParseReviewSpecias(dialect, solution);
        updates.push_back({&EnterSolution(list.Root(), int(updates.size()), solution), solution.version});
    }
    if (dialect == ServerDialect::KQ) {
        // The user chooses among what the reply held; an incomplete reply takes nothing else from the list.
        std::vector<std::unique_ptr<CXmlElement>> others;
        while (list.Root().GetChildCount() > int(updates.size()))
            others.push_back(list.Root().RemoveChild(list.Root().GetChild(int(updates.size()))));
        if (!updates.empty()) {
            CSolutionSelectDlg(list.Root()).DoModal();
            DropUnchosen(updates);
        }
        if (!reply->complete)
            for (auto& other : others)
                list.Root().InsertChild(std::move(other));
    }
    list.Save();
    Download(updates, dialect);
    list.Save();
}

void CSolutionManagerEvent::OnSolutionOpen()
{
    if (!CAppStartDataTool::Instance().IsOnLineLogin())
        return;
    const std::optional<ServerProjectList> reply = FetchAndReport(m_dialect);
    if (!reply)
        return;

    CXmlElement& solution = SolutionOf(m_entry);
    const auto current = std::ranges::find(reply->solutions, solution.GetAttribute(kId), &ServerSolution::id);
    if (current != reply->solutions.end() && !current->version.isEmpty() &&
        current->version != solution.GetAttribute(kVersion))
        Download({{&solution, current->version}}, m_dialect);
}
