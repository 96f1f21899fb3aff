// The parsed entries of the package that CGimFileReader holds. Each is parsed once, however many checks read it. A
// cache serves the checks of one package, which walk it side by side; they read it through GimEntry.
#pragma once

#include "host/gim/package/gim_file_reader.h"

#include <array>
#include <atomic>
#include <deque>
#include <shared_mutex>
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

/// Any thread may use it.
class CFile2KeyValueCache
{
public:
    struct File
    {
        File(GimFolder folder, CString name, CString path, const QByteArray* bytes)
            : folder(folder), name(std::move(name)), path(std::move(path)), bytes(bytes)
        {
        }
        Q_DISABLE_COPY_MOVE(File)

        struct Map
        {
            /// Once made: `table`, or the source form's table where renaming the keys changed none of them.
            std::atomic<const KeyValueTable*> ready = nullptr;
            KeyValueTable table;
        };

        GimFolder folder;
        CString name;
        CString path;
        const QByteArray* bytes; ///< null when the package lacks the entry
        std::array<Map, 4> maps; ///< by KeyForm, made on first use by whichever thread asks first
    };

    explicit CFile2KeyValueCache(std::stop_token stop);

    /// Its address never changes.
    File& GetFile(GimFolder folder, QStringView name);
    static const KeyValueTable& GetMap(File& file, KeyForm form)
    {
        const KeyValueTable* made = file.maps[size_t(form)].ready.load(std::memory_order_acquire);
        return made ? *made : MakeMap(file, form);
    }

    bool IsStopped() const { return m_stop.stop_requested(); }

private:
    /// Names to files, filled before any check begins and only read after. The checks look names up hundreds of
    /// thousands of times, mostly GUIDs of equal length, so each slot keeps the name's hash beside its file.
    class NameIndex
    {
    public:
        void Reserve(size_t count);
        /// Of two files of one name, the first stays filed.
        void Insert(File& file);
        /// Null when the name is not filed.
        File* Find(QStringView name) const;

    private:
        struct Slot
        {
            size_t hash = 0;
            File* file = nullptr;
        };
        /// The name's slot, or the free one where it would go.
        size_t Probe(size_t hash, QStringView name) const;

        std::vector<Slot> m_slots;
        size_t m_mask = 0;
    };

    /// Not declared noexcept, which makes the standard map keep each name's hash and compare names only when their
    /// hashes agree. A view finds a name without a string being made of it.
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(QStringView name) const { return qHash(name); }
    };

    struct Folder
    {
        CString path;
        std::deque<File> files; ///< all that the package holds and the empty name
        NameIndex entries;      ///< of `files`
        std::unordered_map<CString, File, NameHash, std::equal_to<>>
            absent; ///< the names that the checks asked for in vain
    };

    static const KeyValueTable& MakeMap(File& file, KeyForm form);

    qmr::gim::CGimPackage::Ptr m_package; // which the files point into
    std::array<Folder, 4> m_folders;      // by GimFolder
    std::shared_mutex m_absentMutex;
    std::stop_token m_stop;
};
