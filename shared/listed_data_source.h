// The base of the panes' tree sources, which leave out the nodes that a search has hidden.
#pragma once

#include "host/common_tools/controls/common_data_source.h"

/// The key of the column that holds a row's eye or check box.
inline const CString kActionColumn = u"操作"_s;
/// The file with the layouts of the panes' trees.
inline const CString kPaneLayouts = u"文件管理界面配置.xml"_s;

/// `Source` is the derived class; its static IsListed says whether a node has a row.
template <class Source>
class CListedDataSource : public CCommonDataSource
{
public:
    using CCommonDataSource::CCommonDataSource;

    int GetCount() override
    {
        m_listed.clear();
        if (GetCurNode())
            for (KNode* child : GetCurNode()->GetNodeList())
                if (Source::IsListed(*child))
                    m_listed.push_back(child);
        return int(m_listed.size());
    }

    std::unique_ptr<IListDataSource> GetItem(int index) override { return std::make_unique<Source>(GetListed(index)); }

protected:
    KNode* GetListed(int index) const { return m_listed[index]; }

private:
    std::vector<KNode*> m_listed;
};
