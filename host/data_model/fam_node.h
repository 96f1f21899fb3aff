// A family: the ordered attributes of a GIM object, each with a Chinese name, an English key and a value.
#pragma once

#include "host/data_model/k_node.h"

#include <functional>

namespace PlatformKernel {

struct FamDatum
{
    CString name;
    CString english;
    CString value;

    /// Whether either of its names is the key, in any case.
    bool AnswersTo(QStringView key) const;
    bool operator==(const FamDatum&) const = default;
};

class FamNode : public KNode
{
public:
    /// Told of every attribute that is set, so that it reaches the package.
    using Writer = std::function<void(const FamDatum&)>;

    FamNode(CString propertyFileName, QList<FamDatum> data, Writer writer = {})
        : m_propertyFileName(std::move(propertyFileName)), m_data(std::move(data)), m_writer(std::move(writer))
    {
    }

    /// The name of the package entry that the attributes were read from, with its extension.
    const CString& GetPropertyFileName() const { return m_propertyFileName; }

    int GetFamDataNum() const { return int(m_data.size()); }
    const QList<FamDatum>& GetFamData() const { return m_data; }

    /// The last attribute that answers to the key; null when there is none.
    const FamDatum* Find(QStringView key) const;
    /// Empty when absent.
    CString GetValue(QStringView key) const;
    /// Changes every attribute that answers to the key, or appends one.
    void SetValue(const CString& key, const CString& value);

private:
    CString m_propertyFileName;
    QList<FamDatum> m_data;
    Writer m_writer;
};

} // namespace PlatformKernel

using PlatformKernel::FamDatum;
using PlatformKernel::FamNode;
