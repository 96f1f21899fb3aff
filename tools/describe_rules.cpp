// Lists the attribute rules that name one standard document, as a text for make-document:
//     describe-rules RULES.xml DOCUMENT.docx OUTPUT
#include "host/toolkit/files.h"
#include "host/toolkit/paths.h"
#include "host/toolkit/xml_document.h"

#include <iostream>

using namespace toolkit;

namespace {

// One row of the output table. Family and name together identify it; the stages only collect where
// it was found.
struct Attribute
{
    CString family;
    CString name;
    bool isRequired = true;
    // Empty if the attribute was found outside the elements of the design stages.
    QStringList stages;
};

/// An attribute that both design stages ask for is listed once.
void AddAttribute(const CXmlElement& item, const CString& family, const CString& stage, QList<Attribute>& attributes)
{
    // Items come in two forms: with CnName the name is made of the Chinese and the English one,
    // otherwise Name is used as it is.
    const CString name = item.HasAttribute(u"CnName"_s)
                             ? u"%1（%2）"_s.arg(item.GetAttribute(u"CnName"_s), item.GetAttribute(u"EngName"_s))
                             : item.GetAttribute(u"Name"_s);
    auto known =
        std::ranges::find_if(attributes, [&](auto& each) { return each.family == family && each.name == name; });
    // The first occurrence decides whether the attribute is required, and only the value N makes
    // it optional. A later one just adds its stage.
    if (known == attributes.end()) {
        // Keeps the rows of a family together. The base of the reverse search is the place after
        // the family's last row: with rows A, A, B a new A goes before B. For a new family the
        // search gives the beginning, which is turned into the end.
        const auto last = std::ranges::find(attributes | std::views::reverse, family, &Attribute::family).base();
        known = attributes.insert(last == attributes.begin() ? attributes.end() : last,
                                  {family, name, item.GetAttribute(u"Required"_s) != u"N"});
    }
    if (!stage.isEmpty())
        known->stages += stage;
}

// Walks down the tree with the family and stage that hold at that depth. A stage element changes
// only the stage, any other element except Item only the family, so the two may be nested in
// either order.
void CollectAttributes(const CXmlElement& rules, const CString& family, const CString& stage,
                       QList<Attribute>& attributes)
{
    const QHash<CString, CString> families{{u"CommonProperty"_s, u"公共属性"_s}, {u"ProjectProperty"_s, u"工程属性"_s}};
    for (const CXmlElement* child : rules.GetChildren()) {
        const CString& name = child->GetName();
        if (name == u"Item")
            AddAttribute(*child, family, stage, attributes);
        else if (name == u"初设" || name == u"施工图")
            CollectAttributes(*child, family, name, attributes);
        else
            CollectAttributes(*child, families.value(name, u"部件："_s + name), stage, attributes);
    }
}

CString GetHeading(const CXmlElement& rules)
{
    const auto value = [&](const char* name) { return rules.GetAttribute(CString::fromLatin1(name)); };
    // The level is read from the parent, so this must not be called with the root. DescribeGroups
    // passes only children.
    const CString& level = rules.GetParent()->GetName();
    if (level == u"F1SYSTEM")
        return u"工程（类型 %1）"_s.arg(value("Code"));
    if (level == u"F2SYSTEM")
        return u"%1（编码 %2）"_s.arg(value("Name"), value("Code"));
    if (level == u"F3SYSTEM")
        return u"系统 %1 %2 %3（单元 %4）"_s.arg(value("F3Code1"), value("F3Code2"), value("F3Code3"), value("F2Code"));
    return rules.HasAttribute(u"名称"_s) ? rules.GetAttribute(u"名称"_s) : rules.GetName();
}

/// With the parts of a device type.
void DescribeGroup(const CXmlElement& rules, const CXmlElement* partIndex, QStringList& lines)
{
    QList<Attribute> attributes;
    // The family given here holds for items that stand directly under the group.
    CollectAttributes(rules, u"工程属性"_s, {}, attributes);
    // The parts are found by the element name of the group. They go into the same list, so the
    // numbering runs on through them.
    if (const CXmlElement* parts = partIndex ? partIndex->FindChild(rules.GetName()) : nullptr)
        CollectAttributes(*parts, {}, {}, attributes);
    // A group without attributes gets no heading either.
    if (attributes.isEmpty())
        return;

    lines << u"## "_s + GetHeading(rules) << u"| 序号:8 | 类别:26 | 属性名称:44 | 要求:22 |"_s;
    for (int number = 0; const auto& [family, name, isRequired, stages] : attributes) {
        // Two stages and a required attribute give “初设、施工图必填”; without a stage only “必填” remains.
        const CString demand = stages.join(u'、') + (isRequired ? u"必填"_s : u"选填"_s);
        lines << u"| %1 | %2 | %3 | %4 |"_s.arg(CString::number(++number), family, name, demand);
    }
}

// Searches depth first and does not look for further groups inside a match. The document must
// equal the whole attribute value.
void DescribeGroups(const CXmlElement& parent, const CString& document, const CXmlElement* partIndex,
                    QStringList& lines)
{
    for (const CXmlElement* child : parent.GetChildren()) {
        if (child->GetAttribute(u"文件路径"_s) == document)
            DescribeGroup(*child, partIndex, lines);
        else
            DescribeGroups(*child, document, partIndex, lines);
    }
}

Status Describe(const CString& ruleFile, const CString& document, const CString& output)
{
    CXmlDocument rules;
    if (Status loaded = rules.LoadFile(ruleFile); !loaded)
        return loaded;
    QStringList lines{
        u"% "_s + GetFileBaseName(document),
        u"本文件列出随程序提供的检测规则“%1”所要求的属性，不是标准原文。"_s.arg(GetFileLogicName(ruleFile))};
    // Without a part index the pointer is null, and the groups are described without parts.
    DescribeGroups(*rules.GetRoot(), document, rules.GetRoot()->FindChild(u"PARTINDEX"_s), lines);
    // If no group names the document, the output still gets its title and note, and the call
    // succeeds.
    return ReplaceFile(output, lines.join(u'\n').toUtf8(), OldFile::Discard);
}

} // namespace

// Wrong usage takes the same way out as a failure: the reason on the error stream and exit code 1.
int main(int argc, char** argv)
{
    const Status described =
        argc == 4 ? Describe(CString::fromUtf8(argv[1]), CString::fromUtf8(argv[2]), CString::fromUtf8(argv[3]))
                  : Failure{u"usage: describe-rules RULES.xml DOCUMENT.docx OUTPUT"_s};
    if (!described)
        std::cerr << described.Reason().toStdString() << '\n';
    return described ? 0 : 1;
}
