// One KEY=VALUE entry of the package under check, and the steps from it to the entries that it names. It is a light
// handle into CFile2KeyValueCache. An entry that the package lacks has a name and a path, but no keys.
#pragma once

#include "check_engine/package/entry_keys.h"
#include "check_engine/package/file2_key_value_cache.h"

class GimEntry
{
public:
    GimEntry(CFile2KeyValueCache& cache, GimFolder folder, QStringView name, KeyForm form = KeyForm::English);

    /// The same for every handle of one entry.
    const void* Id() const { return m_file; }
    const CString& Name() const { return m_file->name; }
    const CString& Path() const { return m_file->path; }
    CString BaseName() const;
    bool HasExtension(QStringView extension) const;

    bool Exists() const { return m_file->bytes != nullptr; }
    QByteArray Bytes() const { return m_file->bytes ? *m_file->bytes : QByteArray(); }

    const KeyValueTable& Map() const { return m_cache->GetMap(*m_file, m_form); }
    bool IsEmpty() const { return Map().size() == 0; }
    bool Has(const CString& key) const { return Map().Find(key).has_value(); }
    /// The empty text for an absent key.
    QStringView View(const CString& key) const { return Map().Find(key).value_or(QStringView()); }
    CString Value(const CString& key) const { return View(key).toString(); }
    int Number(const CString& key) const;

    /// How many indexed keys to read for a count: never absurdly more than the entry could hold, and none once the
    /// check is stopped, which unwinds every walk.
    int Count(const CString& key) const;
    /// One name for each index, empty where the key is absent.
    QStringList Names(const ListKeys& list) const;
    std::vector<GimEntry> Children(const ListKeys& list, GimFolder folder = GimFolder::Cbm) const;

    GimEntry With(KeyForm form) const;
    GimEntry Open(GimFolder folder, QStringView name) const { return {*m_cache, folder, name}; }
    /// A .cbm or .dev file, from the folder of its extension. Any other name gives an entry without keys.
    GimEntry OpenByExtension(QStringView name) const;

    GimEntry Child(const CString& key) const { return Open(GimFolder::Cbm, View(key)); }
    GimEntry Model() const { return Open(GimFolder::Dev, View(gim_link::kObjectModel)); }
    /// The project family of a structure file, or the common family of a model.
    GimEntry Family(KeyForm form = KeyForm::English) const;
    /// For an attribute that has a Chinese name and may or may not have an English key beside it.
    CString FamilyValueByChineseName(const CString& name) const;

private:
    CFile2KeyValueCache* m_cache;
    CFile2KeyValueCache::File* m_file;
    KeyForm m_form;
};

/// The station or line file that project.cbm names; nothing when it has no key for one.
std::optional<GimEntry> FindTopFile(const GimEntry& project);
