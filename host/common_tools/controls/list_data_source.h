// Where a CTreeListCtrl gets its rows. One source stands for one row and lists that row's children; the root source
// lists the top rows. The control makes sources only for the rows that it needs, and owns them.
#pragma once

#include "host/toolkit/text.h"

#include <QColor>
#include <QIcon>

#include <memory>
#include <optional>

enum class CellEditor {
    None,
    Text,
    MultiLineText,
    Choice,      ///< one of the choices
    TypedChoice, ///< one of the choices, or any text
    CheckBox,    ///< shows the text "1" as a tick, and a click stores "1" or "0"
    Number,      ///< takes only the characters of a number
    Search,      ///< any text; the choices that begin with what is typed are offered to be picked
    Date,
    Angle,      ///< degrees, minutes and seconds: 30°05′00″
    TreeChoice, ///< one item, or several, of a tree
};

/// The settings of an editor, beyond its choices.
struct EditorOptions
{
    int decimals = 0;            ///< of a Number
    bool isSigned = false;       ///< a Number may be below zero
    CString dateFormat;          ///< "yyyy/MM/dd", "yyyy年MM月dd日", "yyyy-MM-dd" or "yyyy"
    CString itemFile;            ///< where the choices are, in place of the list; for a TreeChoice, also their tree
    bool choosesSeveral = false; ///< of a TreeChoice, whose texts are then joined by the separator
    CString separator = u","_s;
};

/// How one cell looks and is edited. It starts as its column's layout says.
struct CellData
{
    CellEditor editor = CellEditor::None;
    QStringList choices;
    EditorOptions options;
    int image = -1; ///< an index into the control's image list
    QIcon icon;     ///< or an icon of the cell's own
    QColor color;   ///< of the text
    QColor background;
    /// A box in front of the text, of two or three states. In a clickable column a click on it is a cell click.
    std::optional<Qt::CheckState> check;
};

struct ListCell
{
    CString key; ///< the column's data key
    int row = 0; ///< the position among its siblings
};

class IListDataSource
{
public:
    virtual ~IListDataSource() = default;

    /// The number of child rows. The control asks once for each UpdateList, before GetItem, so a source that filters
    /// collects its rows here.
    virtual int GetCount() = 0;
    virtual std::unique_ptr<IListDataSource> GetItem(int index) = 0;

    /// Whether the row starts with its children showing.
    virtual bool IsExpanded() const { return true; }

    virtual void GetCellData(const ListCell&, CellData&) const {}
    virtual CString GetCellText(const ListCell& cell) const = 0;
    /// Answers whether the text was taken.
    virtual bool SetCellText(const ListCell&, const CString&) { return false; }

    /// What the row stands for. By it the control finds a row again; it never follows the pointer.
    virtual const void* GetKey() const = 0;
};
