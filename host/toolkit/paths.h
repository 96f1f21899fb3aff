// Taking paths apart and joining them. Paths that are read from files may use either separator.
#pragma once

#include "host/toolkit/text.h"

#include <optional>

namespace toolkit {

/// The folder's path, ending in "/".
CString WithSeparator(const CString& folder);

/// For "a/b/c.tar.gim": "a/b/", "c.tar.gim", "c.tar" and ".gim". A folder's name ignores its closing separator.
CString GetFileDirectory(const CString& path);
CString GetFileLogicName(const CString& path);
CString GetFileBaseName(const CString& path);
CString GetFileExtendName(const CString& path);

/// Compares without regard to case; `extension` includes its dot.
bool HasExtension(QStringView path, QStringView extension);

/// Whether the text names an entry of a folder: not empty, "." or "..", and without separator, colon or control
/// character.
bool IsPlainName(QStringView name);

/// The name that a file or folder of ours gets for a name from outside (a server). One that begins with "." would be
/// hidden from every listing, or could take the shape of a temporary or of a note that the program keeps beside its
/// files, so each leading point becomes a full-width "．".
CString VisibleName(const CString& outsideName);

/// Joins a relative name that came from outside (a package, a server, the user) to a folder. Gives nothing when the
/// name is empty or absolute, or has a part that is no plain name, so the result always lies inside the folder.
std::optional<CString> JoinInside(const CString& folder, const CString& outsideName);

/// Whether `path` is `folder` or lies below it, after resolving links.
bool IsSameOrInside(const CString& path, const CString& folder);

} // namespace toolkit
