// A drop-down list that shows a tree, with every level open. Its items are the nested elements of an XML file:
//
//     <Item Name="what is shown" Data="what GetCurrentSelData answers">
#pragma once

#include "host/toolkit/result.h"

#include <QComboBox>

namespace toolkit {
class CXmlElement;
}

class CTreeComboBox : public QComboBox
{
    Q_OBJECT

public:
    static inline const CString kItem = u"Item"_s;
    static inline const CString kName = u"Name"_s;
    static inline const CString kData = u"Data"_s;

    explicit CTreeComboBox(const CString& objectName, QWidget* parent = nullptr);

    /// Replaces the items, of which none is chosen then. A failure leaves the list empty.
    toolkit::Status LoadXmlData(const CString& path);
    CString GetCurrentSelData() const { return currentData().toString(); }

    void showPopup() override;

signals:
    void AboutToDropDown();

private:
    void AddItems(const toolkit::CXmlElement& parent, int level);
};
