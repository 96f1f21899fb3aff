// Key tables in a form that a test can compare.
#pragma once

#include "host/gim/package/key_value_table.h"

#include <string>

/// A table's pairs in its order, as "KEY=value|KEY=value".
inline std::string DescribeTable(const KeyValueTable& table)
{
    QStringList pairs;
    for (const auto& [key, value] : table)
        pairs += key.toString() + u'=' + value.toString();
    return pairs.join(u'|').toStdString();
}
