// One GIM package of an open project. It exists from the opening of the project, and has elements and models once it
// has been loaded.
#pragma once

#include "host/toolkit/text.h"

#include <optional>

class CProject;

class IGim
{
public:
    virtual ~IGim() = default;

    virtual CProject* GetProject() const = 0;
    /// The full path of the .gim file.
    virtual const CString& GetPath() const = 0;
    /// The file's name without folder and extension.
    virtual CString GetName() const = 0;
    /// A hash of the file's content, so results that are kept under it end with a change of the package.
    virtual CString GetIdentityKey() const = 0;

    /// The number of findings of the electrical-gap and crossing plug-ins; nothing while they have given no answer.
    virtual std::optional<int> GetElecGapCount() const = 0;
    virtual std::optional<int> GetCrossCount() const = 0;
};
