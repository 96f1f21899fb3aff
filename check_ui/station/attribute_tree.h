// A substation's units, systems, equipment and parts as a tree whose nodes carry their attribute findings. The flags on
// its nodes say which of them the dialog shows.
#pragma once

#include "check_ui/merged_results.h"
#include "host/data_model/bns_node.h"

class CGimRoot;

class CAttributeTree
{
public:
    CAttributeTree(const CGimRoot& root, CMergedResults& results);

    /// It is never shown itself.
    KNode& GetRoot() { return m_root; }
    /// The holder of a node's rows; null when it has none.
    KNode* FindRows(const KNode* node) const;

private:
    void AttachAllAttributeRows(CMergedResults& results);

    BnsNode m_root;
    std::unordered_map<const KNode*, std::unique_ptr<KNode>> m_rows;
};
