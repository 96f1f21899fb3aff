// A drop-down list that shows a tree, with every level open. Its items are the nested elements of an XML file:
//
//     <Item Name="what is shown" Data="what GetCurrentSelData answers">
//
// In check mode the items have boxes, a click ticks one without closing the list, and the box shows the ticked names.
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
    /// The same with items of one level.
    void SetItems(const QStringList& names);
    CString GetCurrentSelData() const { return currentData().toString(); }
    /// The names in a file, in the order shown.
    static toolkit::Result<QStringList> ReadNames(const CString& path);

    void SetCheckMode(bool checks);
    /// The ticked names, in the order shown.
    QStringList GetCheckedNames() const;
    void SetCheckedNames(const QStringList& names);
    CString GetCheckedText() const;
    void SetSeparator(const CString& separator) { m_separator = separator; }

    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

signals:
    void AboutToDropDown();

private:
    void AddItems(const toolkit::CXmlElement& parent, int level);
    void AddItem(const CString& name, const CString& data, int level);

    bool m_checks = false;
    CString m_separator = u","_s;
};
