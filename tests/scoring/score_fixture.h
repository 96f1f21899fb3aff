// Small score tables and check results for the tests of scoring.
#pragma once

#include "check_engine/result_rows.h"
#include "scoring/library/intell_score_lib_store.h"
#include "scoring/score_keys.h"
#include "tests/support/packages/package_builder.h"
#include "tests/support/testing.h"

using testing::ElementsAre;
using testing::IsEmpty;

inline CIntellScoreLibStore& Store()
{
    return CIntellScoreLibStore::Instance();
}

inline KNode* AddNode(KNode& parent, int tag, std::initializer_list<KNode::Datum> data)
{
    KNode* node = parent.InsertNode(MakeRow(data));
    node->SetTag(tag);
    return node;
}

/// The results of a run without any finding.
struct Results : KNode
{
    Results()
    {
        for (const int module : {100, 200, 300, 1000})
            FindSubNode(module, true);
    }

    void Add(int module, std::initializer_list<KNode::Datum> data, int rowTag = 0)
    {
        AddNode(*FindSubNode(module, true), rowTag, data);
    }
};

/// One text for each child: its values under the keys.
inline QStringList TextsOf(const KNode& parent, const QStringList& keys)
{
    QStringList texts;
    for (const KNode* child : parent.GetNodeList()) {
        QStringList values;
        for (const CString& key : keys)
            values.append(child->GetText(key));
        texts.append(values.join(u' '));
    }
    return texts;
}

inline QStringList CatalogNames(ScoreLibrary kind)
{
    return TextsOf(Store().GetRoot(kind), {"CataLog"});
}

/// The package with another design stage in the family of its project or station, or with none when `stage` is null.
inline test_support::CPackageBuilder AtStage(test_support::CPackageBuilder package, const char* stage)
{
    for (auto& [path, text] : package.Entries())
        if (stage)
            text.replace("设计阶段=施工图", QByteArray("设计阶段=") + stage);
        else
            text.replace("设计阶段=", "设计说明=");
    return package;
}
