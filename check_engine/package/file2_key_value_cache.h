// The parsed entries of the package that CGimFileReader holds. Each is parsed once, however many checks read it. A
// cache serves the checks of one package on one thread; they read it through GimEntry.
#pragma once

#include "host/gim/package/gim_file_reader.h"

#include <array>
#include <stop_token>
#include <unordered_map>

using qmr::gim::GimFolder;

/// How an entry's keys are spelt. Only a family has keys in two languages.
enum class KeyForm {
    English,
    UpperCase,
    Chinese,
    NormalisedChinese, ///< see NormaliseFamilyKey
};

/// Full-width brackets and commas become ASCII ones.
CString NormaliseFamilyKey(CString key);

class CFile2KeyValueCache
{
public:
    struct File
    {
        GimFolder folder;
        CString name;
        CString path;
        std::array<std::shared_ptr<const KeyValueTable>, 4> maps; ///< by KeyForm, made on first use
    };

    explicit CFile2KeyValueCache(std::stop_token stop);

    /// Its address never changes.
    File& GetFile(GimFolder folder, const CString& name);
    static const KeyValueTable& GetMap(File& file, KeyForm form) { return *SharedMap(file, form); }

    bool IsStopped() const { return m_stop.stop_requested(); }

private:
    /// Not declared noexcept, which makes the standard map keep each name's hash and compare names only when their
    /// hashes agree: most entries are named by GUIDs of equal length, held far apart in memory.
    struct NameHash
    {
        size_t operator()(const CString& name) const { return qHash(name); }
    };

    struct Folder
    {
        CString path;
        std::unordered_map<CString, File, NameHash> files;
    };

    static const std::shared_ptr<const KeyValueTable>& SharedMap(File& file, KeyForm form);

    std::array<Folder, 4> m_folders; // by GimFolder
    std::stop_token m_stop;
};
