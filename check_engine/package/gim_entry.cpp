/*
 * Reads the values of one entry and steps from it to others. Opening a name that the package lacks
 * still gives a usable handle, only without keys. A step opens its target with English keys,
 * whatever form this handle has, unless With changes that.
 */
#include "check_engine/package/gim_entry.h"

#include "host/toolkit/paths.h"

#include <algorithm>

namespace {

// Each index that a count promises and the entry lacks may be a finding, so a count may overshoot by this much.
constexpr int kMaxAbsentKeys = 1000;

} // namespace

GimEntry::GimEntry(CFile2KeyValueCache& cache, GimFolder folder, QStringView name, KeyForm form)
    : m_cache(&cache), m_file(&cache.GetFile(folder, name)), m_form(form)
{
}

CString GimEntry::BaseName() const
{
    return toolkit::GetFileBaseName(Name());
}

bool GimEntry::HasExtension(QStringView extension) const
{
    return toolkit::HasExtension(Name(), extension);
}

int GimEntry::Number(const CString& key) const
{
    return toolkit::CStringToolkit::StrToIntW(View(key));
}

int GimEntry::Count(const CString& key) const
{
    // An entry with 20 keys and a count of 5000 gives 1020; a negative count gives 0.
    return m_cache->IsStopped() ? 0 : std::clamp(Number(key), 0, int(Map().size()) + kMaxAbsentKeys);
}

QStringList GimEntry::Names(const ListKeys& list) const
{
    QStringList names(Count(list.count));
    for (int index = 0; index < names.size(); ++index)
        names[index] = Value(list.At(index));
    return names;
}

std::vector<GimEntry> GimEntry::Children(const ListKeys& list, GimFolder folder) const
{
    const int count = Count(list.count);
    std::vector<GimEntry> children;
    children.reserve(size_t(count));
    // One buffer serves all the keys. An absent key still adds a child, with an empty name, so
    // positions match indexes.
    CString key;
    for (int index = 0; index < count; ++index)
        children.push_back(Open(folder, View(list.At(index, key))));
    return children;
}

GimEntry GimEntry::With(KeyForm form) const
{
    GimEntry entry = *this;
    entry.m_form = form;
    return entry;
}

GimEntry GimEntry::OpenByExtension(QStringView name) const
{
    if (toolkit::HasExtension(name, u".dev"))
        return Open(GimFolder::Dev, name);
    return Open(GimFolder::Cbm, toolkit::HasExtension(name, u".cbm") ? name : QStringView());
}

GimEntry GimEntry::Family(KeyForm form) const
{
    // A family lies in the folder of the entry that names it. Its key is looked up in this
    // handle's form; the argument sets only the form of the result.
    const bool isModel = m_file->folder == GimFolder::Dev;
    return Open(m_file->folder, View(isModel ? gim_key::kBaseFamilyPointer : gim_key::kBaseFamily)).With(form);
}

CString GimEntry::FamilyValueByChineseName(const CString& name) const
{
    const CString value = Family().Value(name);
    return value.isEmpty() ? Family(KeyForm::Chinese).Value(name) : value;
}

std::optional<GimEntry> FindTopFile(const GimEntry& project)
{
    // The first key present wins, even with an empty value, which gives an entry without keys
    // instead of nothing.
    for (const CString& key : {gim_link::kSubSystem, u"SUBSYSTEMS"_s}) {
        if (project.Has(key))
            return project.Child(key);
    }
    return std::nullopt;
}
