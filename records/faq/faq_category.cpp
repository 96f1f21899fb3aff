/*
 * Keeps the FAQ tree and moves it to and from XML. Sub-categories are the child nodes of a
 * category, while its entries hang below m_entries, so GetSubCategories can cast each child
 * without asking for its kind. In XML both are mixed below one element and told apart by the type
 * attribute, "0" for an entry and "1" for a category. LoadFAQElement recurses by itself;
 * SaveFAQElement and SaveFAQCategory call each other down the tree.
 */
#include "records/faq/faq_category.h"

#include "host/toolkit/xml_element.h"

using namespace faq_key;

namespace {

// An entry's other attributes are named as its keys.
const CString kTitleAttribute = u"Title"_s;
const CString kTypeAttribute = u"Type"_s;

// Counts up from 1 and takes the first gap: with children "目录1" and "目录3" the next title is "目录2".
// It ends because a parent has a finite number of children.
CString FirstFreeTitle(const KNode& parent, const CString& prefix, const CString& suffix = {})
{
    for (int number = 1;; ++number)
        if (const CString title = prefix + CString::number(number) + suffix; !HasChildTitle(parent, title))
            return title;
}

FAQEntity ReadEntryElement(const toolkit::CXmlElement& element)
{
    // An element without the severity attribute gets the general severity; one whose attribute is
    // empty keeps the empty text.
    return {.title = element.GetAttribute(kTitleAttribute),
            .description = element.GetAttribute(kDescription),
            .code = element.GetAttribute(kCode),
            .score = element.GetAttribute(kScore),
            .severity = element.HasAttribute(kSeverity) ? element.GetAttribute(kSeverity) : severity::kGeneral};
}

void WriteEntryElement(const FAQEntity& entry, toolkit::CXmlElement& element)
{
    element.SetAttribute(kTitleAttribute, entry.title);
    element.SetAttribute(kTypeAttribute, u"0"_s);
    element.SetAttribute(kCode, entry.code);
    element.SetAttribute(kScore, entry.score);
    element.SetAttribute(kSeverity, entry.severity);
    element.SetAttribute(kDescription, entry.description);
}

} // namespace

FAQCategory* FAQCategory::AddSubCategory(const CString& title)
{
    // Children have to be made as FAQCategory, because GetSubCategories and GetParentCategory cast
    // without a check.
    FAQCategory* category = InsertNode(std::make_unique<FAQCategory>());
    category->SetData(kTitle, title);
    return category;
}

bool FAQCategory::IsReadOnly() const
{
    // Only the mark of the top category counts, and only the exact text "true". Marks on deeper
    // levels are loaded and saved but do not matter here.
    return GetTop().GetText(kReadOnly) == u"true";
}

bool FAQCategory::IsLocked() const
{
    return GetTop().GetTitle() == u"常见问题";
}

std::vector<FAQEntity> FAQCategory::GetEntries() const
{
    std::vector<FAQEntity> entries;
    for (const KNode* entry : m_entries.GetNodeList())
        entries.push_back(ReadEntryNode(*entry));
    return entries;
}

KNode* FAQCategory::AddEntry(const FAQEntity& entry)
{
    // The keys set here are those that ReadEntryNode reads, so a new field of FAQEntity needs a
    // line in both, and in the two functions for XML elements.
    KNode* node = m_entries.InsertNode(std::make_unique<KNode>());
    node->SetData(kTitle, entry.title);
    node->SetData(kDescription, entry.description);
    node->SetData(kCode, entry.code);
    node->SetData(kScore, entry.score);
    node->SetData(kSeverity, entry.severity);
    return node;
}

const FAQCategory& FAQCategory::GetTop() const
{
    // The root has no parent and stands for itself; without that case the climb would go through a
    // null parent.
    return IsTop() || !GetParent() ? *this : GetParentCategory()->GetTop();
}

FAQEntity ReadEntryNode(const KNode& entry)
{
    // The values are matched by position, so their order must be that of the fields in FAQEntity.
    // All are texts, and a swap would still compile.
    return {entry.GetText(kTitle), entry.GetText(kDescription), entry.GetText(kCode), entry.GetText(kScore),
            entry.GetText(kSeverity)};
}

bool HasChildTitle(const KNode& parent, const CString& title)
{
    return std::ranges::any_of(parent.GetNodeList(),
                               [&](const KNode* child) { return child->GetText(kTitle) == title; });
}

CString NewCategoryTitle(const KNode& parent)
{
    return FirstFreeTitle(parent, u"目录"_s);
}

CString NewEntryTitle(const KNode& entryList)
{
    return FirstFreeTitle(entryList, u"问题"_s);
}

CString MakeUniqueTitle(const KNode& parent, const CString& title)
{
    // With "A" and "A（1）" taken, "A" becomes "A（2）".
    return HasChildTitle(parent, title) ? FirstFreeTitle(parent, title + u'（', u"）"_s) : title;
}

void LoadFAQElement(FAQCategory& category, const toolkit::CXmlElement& element)
{
    for (const toolkit::CXmlElement* child : element.GetChildren()) {
        if (toolkit::CStringToolkit::StrToIntW(child->GetAttribute(kTypeAttribute)) == 0) {
            category.AddEntry(ReadEntryElement(*child));
        } else {
            FAQCategory* subCategory = category.AddSubCategory(child->GetAttribute(kTitleAttribute));
            subCategory->SetData(kReadOnly, child->GetAttribute(kReadOnly));
            LoadFAQElement(*subCategory, *child);
        }
    }
}

void SaveFAQElement(const FAQCategory& category, toolkit::CXmlElement& element)
{
    // Sub-categories are written before entries. A file that mixes them loads all the same, but
    // the order between the two kinds is not kept when it is saved.
    for (const FAQCategory* subCategory : category.GetSubCategories())
        SaveFAQCategory(*subCategory, subCategory->GetText(kReadOnly), element);
    for (const FAQEntity& entry : category.GetEntries())
        WriteEntryElement(entry, *element.AddChild(u"FAQ"_s));
}

// The mark is a parameter so that an export can write another one than the category holds;
// categories further down are written with their own.
void SaveFAQCategory(const FAQCategory& category, const CString& readOnly, toolkit::CXmlElement& parent)
{
    toolkit::CXmlElement* element = parent.AddChild(u"目录"_s);
    element->SetAttribute(kTypeAttribute, u"1"_s);
    element->SetAttribute(kTitleAttribute, category.GetTitle());
    element->SetAttribute(kReadOnly, readOnly);
    SaveFAQElement(category, *element);
}
