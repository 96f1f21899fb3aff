/*
 * Walks a station's devices, makes a row for each model that has geometry, and keeps the rows that
 * fail the colour standard. DeviceColorRow collects the names and colours, and JudgeColor later
 * works from the row alone, so whatever the judgement needs must be in the row by then. Rows pass
 * through UniqueRows before they are judged, and the failures are sorted last.
 */
#include "check_engine/color/station_colors.h"

#include "check_engine/color/standard_colors.h"
#include "check_engine/package/project_structure.h"

namespace {

/// The R, G and B attributes, as written, of the last line of a .mod file that mentions a colour.
std::optional<CString> ReadModFileColor(const GimEntry& file)
{
    // A file of another kind is treated as empty bytes, so the search below finds nothing and the
    // result is no colour.
    const QByteArray bytes = file.HasExtension(u".mod") ? file.Bytes() : QByteArray();
    const qsizetype mention = bytes.lastIndexOf("Color");
    if (mention < 0)
        return std::nullopt;
    // On the first line no line break is found, and -1 + 1 gives the start of the file. A last
    // line without a break is read to the end.
    const qsizetype lineStart = bytes.lastIndexOf('\n', mention) + 1;
    const qsizetype lineEnd = bytes.indexOf('\n', mention);
    const CString line = toolkit::DecodeText(bytes.mid(lineStart, lineEnd < 0 ? -1 : lineEnd - lineStart)).trimmed();

    CString color;
    // R="138" G="149" B="151" becomes R="138",G="149",B="151", the comma-joined form that
    // MatchStandardColor expects. The tokens keep the order they have in the line.
    for (const CString& token : line.split(u' ')) {
        if (token.contains(u"R="))
            color += token + u',';
        if (token.contains(u"G="))
            color += token + u',';
        if (token.contains(u"B="))
            color += token;
    }
    return color.isEmpty() ? kNoModelColor : color;
}

void AddModFileColors(CheckResultRow& row, const GimEntry& file, const GimEntry& subDeviceFile)
{
    if (const auto color = ReadModFileColor(file))
        row.SetData(row_key::kColor, *color);
    // The location is the device's own file, even when the colour comes from the sub-device.
    row.SetData(row_key::kLocation, file.Path());
    if (const auto color = ReadModFileColor(subDeviceFile))
        row.SetData(row_key::kSubDeviceColor, *color);
}

/// Null for a model without geometry.
RowPtr DeviceColorRow(const GimEntry& model, ModelWalker& models)
{
    const GimEntry file = model.Open(GimFolder::Mod, models.FindDevModelFile(model));
    const GimEntry subDeviceFile = model.Open(GimFolder::Mod, models.FindDevSubDeviceModelFile(model));
    if (file.Name().isEmpty() && subDeviceFile.Name().isEmpty())
        return nullptr;

    const CString className = model.Value(gim_key::kType);
    RowPtr row = MakeRow({{row_key::kModelName, model.Value(gim_key::kSymbolName)},
                          {row_key::kNameInProject, model.FamilyValueByChineseName(family_key::kNameInProject)},
                          {row_key::kModelType, className},
                          {row_key::kModelFile, model.BaseName()}});
    // Other classes need no phase, as FindPartColor reads it for this class alone.
    if (className == kFlexibleConductorClass)
        row->SetData(row_key::kPhase, model.FamilyValueByChineseName(row_key::kPhase));

    // The device's own file decides the branch. An .stl model's colour arrives as a plain triple,
    // so it is rewritten into the attribute form used for .mod files.
    if (file.HasExtension(u".mod"))
        AddModFileColors(*row, file, subDeviceFile);
    else if (const auto color = file.HasExtension(u".stl") ? models.ReadDevModelColor(model) : std::nullopt)
        SetRowData(*row, {{row_key::kColor, ToRgbForm(color->color)}, {row_key::kLocation, color->path}});
    return row;
}

/// Writes the standard into the row, and tells whether the device meets it.
bool JudgeColor(CheckResultRow& row)
{
    const auto color =
        FindPartColor(row.GetText(row_key::kModelType), row.GetText(row_key::kModelName), row.GetText(row_key::kPhase));
    // A device without a standard also returns false, so it is listed with the failures, marked as
    // not checked.
    if (!color) {
        SetRowData(row, {{row_key::kStandardColor, u"-"_s}, {row_key::kErrorType, kErrorNotChecked}});
        return false;
    }
    SetRowData(row, {{row_key::kModelObject, color->part}, {row_key::kStandardColor, color->standard}});
    // One matching colour is enough, either the device's own or its sub-device's.
    return MatchStandardColor(color->standard, row.GetText(row_key::kColor)) ||
           MatchStandardColor(color->standard, row.GetText(row_key::kSubDeviceColor));
}

} // namespace

std::vector<RowPtr> CheckStationColors(const GimEntry& station, ModelWalker& models)
{
    UniqueRows devices;
    WalkSubstationDevices(station, [&](const GimEntry& device) {
        if (RowPtr row = DeviceColorRow(device.Model(), models))
            devices.AddUniqueResult(std::move(row));
    });

    std::vector<RowPtr> failures;
    for (RowPtr& row : devices.Take()) {
        if (!JudgeColor(*row))
            failures.push_back(std::move(row));
    }
    SortByModelName(failures);
    return failures;
}
