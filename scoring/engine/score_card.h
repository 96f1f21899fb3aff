// The scoring of one package: the project information and the score table, which is a copy of a template's. It is kept
// in a file beside the package.
#pragma once

#include "host/data_model/k_node.h"
#include "host/gim/gim_keys.h"
#include "scoring/score_keys.h"

class IGim;

class CScoreCard
{
public:
    /// Starts with what the package tells about its project, and without a table.
    CScoreCard(const IGim& item, GimRootType kind);

    /// Takes information and table from the score file, if there is one. A file that is there and cannot be read is
    /// kept from Save, which fails, until it is mended or moved away.
    toolkit::Status Load();
    toolkit::Status Save() const;

    /// Why the template and stage have no table to take; success when they have one.
    toolkit::Status FindTable(const CString& templateName, const CString& stageName) const;
    /// Names the template and stage in the information, and takes their unscored table. Where they have none, the card
    /// keeps its table and information, and the failure says why.
    toolkit::Status TakeTable(const CString& templateName, const CString& stageName);

    KNode* GetTable() const { return m_table.get(); }
    /// Its data are the entries of info_key.
    KNode& GetInfo() const { return *m_info; }
    void UpdateSelfScore();

    /// "线路工程" or "变电站工程".
    CString GetProjectTypeName() const;
    CString GetDesignStage() const;
    CString GetScoreRulesPdf() const;

private:
    /// The unscored items of the template's table for the stage, or why there are none.
    toolkit::Result<const KNode*> FindItems(const CString& templateName, const CString& stageName) const;
    void LoadInfoTemplate();
    void FillProjectInfo();
    CString GetScoreFile() const;

    const IGim& m_item;
    GimRootType m_kind;
    std::unique_ptr<KNode> m_info = std::make_unique<KNode>();
    std::unique_ptr<KNode> m_table;
    /// The score file that Load found and could not read, which no save may replace by a sheet scored afresh.
    bool m_unreadable = false;
};

/// The names of the templates, in the library's order.
QStringList GetTemplateNames();
