// The workbook that sums up an earthwork list.
#pragma once

#include "host/data_model/k_node.h"
#include "host/office/sheets/xlsx_sheet.h"

struct EarthworkExportColumn
{
    enum class Kind { Text, Number };

    CString key;
    CString header;
    office::CellFormat::Align align;
    /// A number column writes a value that is not a number as a text.
    Kind kind = Kind::Text;
};

/// The columns that follow the serial number. `own` are those that only one kind of foundation has.
std::vector<EarthworkExportColumn> MakeExportColumns(const std::vector<EarthworkExportColumn>& own,
                                                     const CString& depthUnit);

/// One line for each key among the root's rows. On failure an old file is untouched.
toolkit::Status WriteEarthworkSheet(const CString& path, const KNode& root,
                                    const std::vector<EarthworkExportColumn>& columns);
