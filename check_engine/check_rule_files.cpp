/*
 * Loads the compliance and attribute rules of one kind of project, each with a success or failure
 * of its own, and looks up rule elements by name without ever giving null.
 */
#include "check_engine/check_rule_files.h"

#include "host/toolkit/path_config.h"

namespace {

toolkit::Result<toolkit::CXmlDocument> LoadRuleFile(const CString& name)
{
    toolkit::CXmlDocument document;
    if (const toolkit::Status loaded = document.LoadFile(GetCheckConfigPath() + name); !loaded)
        return toolkit::Failure{u"无法读取检测规则“%1”：%2"_s.arg(name, loaded.Reason())};
    return document;
}

} // namespace

CString GetCheckConfigPath()
{
    return CPathConfig::GetSystemPath() + u"校审报告配置/"_s;
}

CheckRuleFiles CheckRuleFiles::Load(GimRootType kind)
{
    // Any kind other than Line gets the substation files.
    const CString prefix = kind == GimRootType::Line ? u"输电"_s : u"变电"_s;
    return {LoadRuleFile(prefix + u"模型合规性配置.xml"_s), LoadRuleFile(prefix + u"模型属性配置.xml"_s)};
}

const RuleElement& FindRules(const RuleElement& parent, const CString& name)
{
    // Static, because callers receive a reference to it that must stay valid after the return.
    static const RuleElement kNoRules({});
    const RuleElement* child = parent.FindChild(name);
    return child ? *child : kNoRules;
}
