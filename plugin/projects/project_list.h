// The catalogue of the reviewer's solutions ("项目") and their projects ("工程"): one XML file beside their folders.
#pragma once

#include "host/business/solution/list_keys.h"
#include "host/toolkit/xml_document.h"

using toolkit::CXmlElement;

namespace project_type {
inline const CString kOverheadLine = u"架空线路工程"_s;
inline const CString kNewSubstation = u"变电新建工程"_s;
inline const CString kSubstationExtension = u"变电扩建工程"_s;
} // namespace project_type

class CProjectList
{
public:
    /// An absent file is an empty list. So is an unreadable one, which is first set aside; the user is told.
    static CProjectList Load();

    CXmlElement& Root() const { return *m_document.GetRoot(); }

    /// Tells the user when it fails.
    void Save() const;

private:
    toolkit::CXmlDocument m_document{u"SolutionListConfig"_s};
    bool m_wouldOverwriteUnreadable = false;
};

/// "用户工程/" under the start path.
CString GetProjectsRoot();

bool IsProjectEntry(const CXmlElement& entry);
bool IsLocalEntry(const CXmlElement& solution);
/// The entry itself, or the parent of a project.
CXmlElement& SolutionOf(CXmlElement& entry);
/// "项目" or "工程".
CString KindWordOf(const CXmlElement& entry);

/// The projects root, or the folder of the project's solution.
CString GetFolderAbove(const CXmlElement& entry);
/// Ends with a separator. Empty when a folder name of the entry would lead anywhere else than one level down.
CString GetProjectFolder(const CXmlElement& entry);

/// An online entry leaves the list in ordinary ways and comes back with its server id: a hidden note in its folder
/// names that id, so that it then finds the folder and the reviewer's work in it, also after a restart. Written only
/// where it differs; a note that cannot be written is passed over.
void MarkFolderOwner(const CString& folder, const CString& id);
/// Whether the folder holds the note of this id. A folder without a note has no known owner.
bool IsFolderOf(const CString& folder, const CString& id);
/// Notes the owner of every folder on disk that an online solution or project of the list holds, also of one that
/// was listed before notes were written.
void NoteOnlineFolderOwners(const CXmlElement& root);

/// A build before server names were made visible gave a server entry a folder of the server's name, also one shaped
/// like a temporary, which every sweep of left-overs empties. Each folder in `folder` of that shape that holds an
/// owner's note takes its visible name with all that is in it; one that cannot is kept out of the sweeps.
void ShowNotedHiddenFolders(const CString& folder);

/// The folder name for a name that the review server gives. One that begins with "." would be hidden from every
/// listing, and one shaped like a temporary would be swept away, so each leading point becomes a full-width "．".
CString ServerFolderName(const CString& name);

/// A typed name without blanks at its ends and without trailing points.
CString TidyEntryName(const CString& typed);

CXmlElement& AddListEntry(CXmlElement& root, const CString& name);
CXmlElement& AddProjectEntry(CXmlElement& solution, const CString& name, const CString& type);
void RenumberEntries(CXmlElement& parent);
/// Removes the entries whose folder does not exist.
void PruneMissingProjects(CXmlElement& parent);
/// Leaves only the entries made on this computer in the file. Folders stay.
void RemoveOnlineEntries();

/// Makes the first folder "<base>1", "<base>2" … whose name nothing on disk has yet, and gives its name; empty on
/// failure. Nothing that is there is moved or removed.
CString CreateNewSolutionFolder(const CXmlElement& root, const CString& base);

bool HasChildWithFolder(const CXmlElement& parent, const CString& name);

/// Whether the entry is the open solution, the solution of the open project, or an open project. The folder decides,
/// since a server may give several entries one name.
bool IsListEntryOpen(const CXmlElement& entry);
/// Whether a project of the open solution has exactly this folder.
bool IsProjectFolderOpen(const CString& folder);
