// Decides which element of a substation an attribute finding belongs to, and turns it into the rows that the dialog
// lists. Findings name family files, not elements, so they are matched by the files that an element points to.
#pragma once

#include "check_ui/merged_results.h"
#include "host/gim/wrappers/gim_root.h"

#include <QHash>

#include <set>

class CAttributeRows
{
public:
    explicit CAttributeRows(CMergedResults& results);

    /// A holder of the element's rows. Ask for the elements in the order of the tree: a finding of a unit, device or
    /// part goes only to the first that claims it.
    std::unique_ptr<KNode> TakeRows(const CGimBase& element);

private:
    /// The findings of one module by the name of the last file of their location, in any case.
    class Findings
    {
    public:
        using Acceptor = std::function<bool(const CheckResultRow&)>;

        explicit Findings(const CheckModuleNode* module);

        /// Offers the findings of these files, in the module's order, until `accept` answers true for one.
        /// The answer is that one's position in the module, or -1.
        int Offer(const QStringList& files, const Acceptor& accept) const;
        /// The same, and the accepted finding is never offered again.
        void Take(const QStringList& files, const Acceptor& accept);

    private:
        const CheckModuleNode* m_module;
        QHash<CString, std::set<int>> m_positions;
    };

    void AddProjectRows(KNode& holder) const;
    void AddSystemRows(const CGimBase& system, KNode& holder) const;
    void AddEquipmentRows(const CGimBDEquipment& equipment, KNode& holder);
    static void AddFamilyRows(Findings& findings, const CString& family, KNode& holder);

    const CheckModuleNode* m_project;
    Findings m_units;
    Findings m_systems;
    Findings m_equipment;
    Findings m_parts;
};
