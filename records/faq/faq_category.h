// The tree of the FAQ library. A category's children are its sub-categories; its entries hang below a node of their
// own. The root is a category without a title.
#pragma once

#include "host/data_model/k_node.h"
#include "records/faq/faq_entity.h"

namespace faq_key {
inline const CString kTitle = u"标题"_s;
inline const CString kReadOnly = u"readonly"_s;
inline const CString kDescription = u"Description"_s;
inline const CString kCode = u"Code"_s;
inline const CString kScore = u"Score"_s;
inline const CString kSeverity = u"Severity"_s;
} // namespace faq_key

class FAQCategory final : public KNode
{
public:
    CString GetTitle() const { return GetText(faq_key::kTitle); }

    FAQCategory* GetParentCategory() const { return static_cast<FAQCategory*>(GetParent()); }
    /// A range of `FAQCategory*`.
    auto GetSubCategories() const
    {
        return GetNodeList() | std::views::transform([](KNode* node) { return static_cast<FAQCategory*>(node); });
    }
    FAQCategory* AddSubCategory(const CString& title);

    bool IsTop() const { return GetParent() && !GetParent()->GetParent(); }
    /// Whether it lies in a top category that is marked read-only: its texts cannot be edited.
    bool IsReadOnly() const;
    /// Whether it lies in the standard library: nothing can be added or deleted.
    bool IsLocked() const;

    KNode& GetEntryList() { return m_entries; }
    std::vector<FAQEntity> GetEntries() const;
    KNode* AddEntry(const FAQEntity& entry);

    /// The titles that led to it when the library file was last read or written; none for a category made since.
    std::optional<QStringList> storedPath;

private:
    const FAQCategory& GetTop() const;

    KNode m_entries;
};

FAQEntity ReadEntryNode(const KNode& entry);

bool HasChildTitle(const KNode& parent, const CString& title);

/// The first of "目录1", "目录2"…, or of "问题1", "问题2"…, that no child has.
CString NewCategoryTitle(const KNode& parent);
CString NewEntryTitle(const KNode& entryList);
/// The title itself, or else the first of "title（1）", "title（2）"… that no child has.
CString MakeUniqueTitle(const KNode& parent, const CString& title);

void LoadFAQElement(FAQCategory& category, const toolkit::CXmlElement& element);
/// Writes the sub-categories and entries below the element.
void SaveFAQElement(const FAQCategory& category, toolkit::CXmlElement& element);
/// Writes the category itself below the element, with the given read-only mark.
void SaveFAQCategory(const FAQCategory& category, const CString& readOnly, toolkit::CXmlElement& parent);
