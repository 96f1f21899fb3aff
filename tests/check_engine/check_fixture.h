// Tiny packages and rule files, written in a line or two, and their findings as comparable text.
#pragma once

#include "check_engine/data_check_operate.h"
#include "host/toolkit/path_config.h"
#include "tests/support/packages/package_builder.h"
#include "tests/support/testing.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum CheckModuleType;

/// A node's data as "key=value|key=value", by key. With `keys`, only the values of those, in that order.
inline std::string Describe(const KNode& node, const QStringList& keys = {})
{
    QStringList texts;
    for (const CString& key : keys)
        texts += node.GetText(key);
    if (keys.isEmpty()) {
        for (const auto& [key, value] : node.GetDataList())
            texts += key + u'=' + value.ToString();
        texts.sort();
    }
    return texts.join(u'|').toStdString();
}

class CheckFixture : public testing::Test
{
protected:
    /// The rule files start without rules, in a start path of the test's own.
    explicit CheckFixture(GimRootType kind) : m_kind(kind), m_package(kind)
    {
        CPathConfig::SetAppStartPath(NewTestFolder());
        SetComplianceRules("");
        SetAttributeRules("");
    }
    ~CheckFixture() override { CPathConfig::SetAppStartPath(m_startPath); }

    void SetComplianceRules(const QByteArray& xml) const { WriteRules("模型合规性配置.xml", xml); }
    void SetAttributeRules(const QByteArray& xml) const { WriteRules("模型属性配置.xml", xml); }

    /// Blanks separate the entry's lines.
    void Add(const CString& name, const CString& lines) { m_package.AddBytes(name, lines.toUtf8().replace(' ', '\n')); }

    /// Adds name.dev, with one assembly of that colour around one geometry file, which is not added.
    void AddModel(const CString& name, const CString& keys, const CString& file = "a.stl", const CString& color = {})
    {
        Add(name + ".dev", keys + " BASEFAMILYPOINTER=" + name + ".fam SOLIDMODELS.NUM=1 SOLIDMODEL0=" + name + ".phm");
        Add(name + ".phm", "SOLIDMODELS.NUM=1 SOLIDMODEL0=" + file + " COLOR0=" + color);
    }

    /// The lines of a list, from names that are separated by commas.
    static CString List(const CString& stem, const CString& names)
    {
        return ' ' + test_support::EntryText().List(stem, names.split(u',')).lines.join(u' ');
    }

    using Walks = CDataCheckOperate::Walks;

    void Check(Walks walks = Walks::SideBySide) { Check(m_package.ToBytes(0), walks); }
    void Check(const QByteArray& file, Walks walks = Walks::SideBySide)
    {
        m_outcome = CDataCheckOperate(m_kind).RunChecks(WriteTestFile(NewTestFolder() + "a.gim", file), walks);
    }

    std::vector<int> Tags() const
    {
        std::vector<int> tags;
        for (const auto& module : m_outcome.modules)
            tags.push_back(module->GetTag());
        return tags;
    }

    const KNode& Module(CheckModuleType type) const
    {
        return *m_outcome.modules.at(std::ranges::find(m_outcome.modules, int(type), &KNode::GetTag) -
                                     m_outcome.modules.begin());
    }

    /// Every module's tag, label and rows, in their order.
    std::vector<std::string> Findings() const
    {
        std::vector<std::string> findings;
        for (const auto& module : m_outcome.modules) {
            findings.push_back(std::to_string(module->GetTag()) + ' ' + Describe(*module));
            for (const KNode* row : module->GetNodeList())
                findings.push_back(Describe(*row));
        }
        return findings;
    }

    std::vector<std::string> Rows(CheckModuleType type, const QStringList& keys = {}) const
    {
        std::vector<std::string> rows;
        for (const KNode* row : Module(type).GetNodeList())
            rows.push_back(Describe(*row, keys));
        return rows;
    }

    const CString m_startPath = CPathConfig::GetAppStartPath();
    GimRootType m_kind;
    test_support::CPackageBuilder m_package;
    CheckOutcome m_outcome;

private:
    void WriteRules(const CString& name, const QByteArray& xml) const
    {
        WriteTestFile(GetCheckConfigPath() + (m_kind == GimRootType::Line ? "输电" : "变电") + name,
                      QByteArray("<Rules>" + xml + "</Rules>"));
    }
};
