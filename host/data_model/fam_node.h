// A family: the ordered attributes of a GIM object, each with a Chinese name, an English key and a value.
#pragma once

#include "host/data_model/k_node.h"

namespace PlatformKernel {

struct FamDatum
{
    CString name;
    CString english;
    CString value;

    bool operator==(const FamDatum&) const = default;
};

class FamNode : public KNode
{
public:
    FamNode(CString propertyFileName, QList<FamDatum> data)
        : m_propertyFileName(std::move(propertyFileName)), m_data(std::move(data))
    {
    }

    /// The name of the package entry that the attributes were read from.
    const CString& GetPropertyFileName() const { return m_propertyFileName; }

    int GetFamDataNum() const { return int(m_data.size()); }
    const QList<FamDatum>& GetFamData() const { return m_data; }

private:
    CString m_propertyFileName;
    QList<FamDatum> m_data; // implicitly shared among the objects that name one entry
};

} // namespace PlatformKernel

using PlatformKernel::FamDatum;
using PlatformKernel::FamNode;
