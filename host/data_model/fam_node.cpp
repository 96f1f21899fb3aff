/*
 * Looks attributes up by either of their names and passes changes on to the writer, if there is
 * one.
 */
#include "host/data_model/fam_node.h"

namespace PlatformKernel {

bool FamDatum::AnswersTo(QStringView key) const
{
    return key.compare(name, Qt::CaseInsensitive) == 0 || key.compare(english, Qt::CaseInsensitive) == 0;
}

const FamDatum* FamNode::Find(QStringView key) const
{
    for (const FamDatum& datum : m_data | std::views::reverse)
        if (datum.AnswersTo(key))
            return &datum;
    return nullptr;
}

CString FamNode::GetValue(QStringView key) const
{
    const FamDatum* datum = Find(key);
    return datum ? datum->value : CString();
}

void FamNode::SetValue(const CString& key, const CString& value)
{
    // The new attribute takes the key as both names, so it answers to the key and the loop below
    // sets its value and reports it.
    if (!Find(key))
        m_data.append({key, key, {}});
    for (FamDatum& datum : m_data) {
        if (!datum.AnswersTo(key))
            continue;
        datum.value = value;
        if (m_writer)
            m_writer(datum);
    }
}

} // namespace PlatformKernel
