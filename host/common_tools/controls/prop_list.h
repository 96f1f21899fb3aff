// A list of named text values in groups. A value that the user has changed is shown in bold.
#pragma once

#include "host/toolkit/text.h"

#include <QTreeWidget>

class CPropList : public QTreeWidget
{
    Q_OBJECT

public:
    /// Names with their values.
    using Rows = std::vector<std::pair<CString, CString>>;
    enum class Access { ReadOnly, Editable };

    explicit CPropList(const CString& objectName);

    /// Appends an expanded group; one without rows is left out.
    void AddGroup(const CString& name, const Rows& rows, Access access = Access::ReadOnly);
    void RemoveAll() { clear(); }

    /// Ends an open edit as Enter would.
    void EndEdit() { setCurrentIndex({}); }

signals:
    void PropertyChanged(const CString& name, const CString& value);

protected:
    using QTreeWidget::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void OnValueEdited(QTreeWidgetItem* row);
};
