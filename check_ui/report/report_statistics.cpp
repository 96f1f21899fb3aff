/*
 * Turns check results into the lines of the statistics section. Statistics takes the totals from
 * the unmerged modules and the numbers of kinds from the merged rows, so one line can tell both.
 * Tables of StatLine say which module feeds which line, a counter gives the Count, and Format or
 * ShortLine words it. Block then puts the sum of such lines above them.
 */
#include "check_ui/report/report_statistics.h"

#include "check_ui/check_ui_keys.h"

using enum CheckModuleType;

namespace {

// The total may count rows or single attributes, depending on the counter, whereas untested counts
// rows.
struct Count
{
    qsizetype total = 0;
    qsizetype untested = 0;
    bool isChecked = false; ///< without the module, a total of 0 would read as clean
};

/// With a unit, the line also tells the number of kinds.
struct StatLine
{
    CheckModuleType module;
    QStringView title;
    QStringView unit = {};
};

// The report shows the lines in this order. The numbers are part of the titles, so inserting a
// line means renumbering those below it.
constexpr StatLine kStationAttributeLines[] = {
    {ProjectAttributes, u"1.工程级属性缺失"},
    {UnitAttributes, u"2.单元级属性缺失"},
    {SystemAttributes, u"3.系统级属性缺失", u"种系统级缺失属性"},
    {DeviceAttributes, u"4.设备属性缺失", u"种设备缺失属性"},
    {PartAttributes, u"5.部件属性缺失", u"种部件缺失属性"},
};

constexpr StatLine kLineColorLines[] = {
    {TowerColor, u"1.杆塔配色错误", u"种杆塔型号配色错误"},
    {InsulatorColor, u"2.绝缘子配色错误", u"种绝缘子型号配色错误"},
    {BaseColor, u"3.基础配色错误", u"种基础型号配色错误"},
    {FittingColor, u"4.金具配色错误", u"种金具型号配色错误"},
    {ConductorColor, u"5.导线配色错误", u"种导线型号配色错误"},
    {GroundWireColor, u"6.地线配色错误", u"种地线型号配色错误"},
};

constexpr StatLine kLineAttributeLines[] = {
    {ProjectAttributes, u"1.工程属性缺失"},
    {SectionAttributes, u"2.分段属性缺失"},
    {StrainSectionAttributes, u"3.耐张段属性缺失"},
    {TowerAttributes, u"4.杆塔模型属性缺失"},
    {ConductorAttributes, u"5.导线模型属性缺失", u"种导线型号缺失属性"},
    {GroundWireAttributes, u"6.地线模型属性缺失", u"种地线型号缺失属性"},
    {AdssAttributes, u"7.ADSS模型属性缺失", u"种ADSS型号缺失属性"},
    {StringAttributes, u"8.绝缘子串模型属性缺失", u"种绝缘子串型号缺失属性"},
    {InsulatorAttributes, u"9.绝缘子模型属性缺失", u"种绝缘子型号缺失属性"},
    {BaseAttributes, u"10.基础模型属性缺失", u"种基础型号缺失属性"},
    {CrossingAttributes, u"11.交叉跨越模型属性缺失", u"种交叉跨越缺失属性"},
    {SpacerAttributes, u"12.间隔棒模型属性缺失", u"种间隔棒型号缺失属性"},
    {FittingAttributes, u"13.金具模型属性缺失", u"种金具型号缺失属性"},
    {DamperAttributes, u"14.防震锤模型属性缺失", u"种防震锤型号缺失属性"},
};

const std::pair<QStringView, QList<CheckObjectTag>> kLineCompletenessLines[] = {
    {u"1.杆塔完整性错误", {CheckObjectTag::Tower}},
    {u"2.绝缘子完整性错误", {CheckObjectTag::String}},
    {u"3.基础完整性错误", {CheckObjectTag::Base}},
    {u"4.金具完整性错误", {CheckObjectTag::TowerSubDevice}},
    {u"5.导地线完整性错误", {CheckObjectTag::Conductor, CheckObjectTag::GroundWire, CheckObjectTag::Adss}},
    {u"6.交叉跨越完整性错误", {CheckObjectTag::Crossing}},
};

// These numbers continue (1) and (2) from GetHeaderAndComplianceLines.
constexpr QStringView kCompletenessTitle = u"(3)模型完整性";
constexpr QStringView kColorTitle = u"(4)模型配色";
constexpr QStringView kAttributesTitle = u"(5)模型属性缺失";

bool IsUntested(const CheckResultRow& row)
{
    return row.GetData(row_key::kErrorType).ToInt() == kErrorNotChecked;
}

CString ShortLine(QStringView title, const Count& count)
{
    // A total of 3 reads "共3项" after the title. Without the check the total is ignored and the
    // line says so.
    return count.isChecked ? u"%1：共%2项"_s.arg(title).arg(count.total) : u"%1：%2"_s.arg(title, kNotCheckedText);
}

/// A line with the sum, and indented lines with its parts.
class Block
{
public:
    // The count comes along with the finished text because the sum cannot be read back from it.
    // One checked part makes the whole block checked, and unchecked parts add 0. The untested rows
    // are not summed, as ShortLine does not show them.
    void Add(const CString& line, const Count& count)
    {
        m_lines += u'\t' + line;
        m_sum.total += count.total;
        m_sum.isChecked |= count.isChecked;
    }

    // The title line is made last, when the sum is known, though it stands first.
    QStringList Titled(QStringView title) const { return QStringList{ShortLine(title, m_sum)} + m_lines; }

private:
    QStringList m_lines;
    Count m_sum;
};

// Keeps only a reference, so the results must outlive it.
class Statistics
{
public:
    explicit Statistics(const CReportResults& results) : m_results(results) {}

    QStringList GetSubstationLines() const;
    QStringList GetLineLines() const;

private:
    using Counter = Count (Statistics::*)(CheckModuleType) const;

    Count CountRows(CheckModuleType type, const std::function<qsizetype(const CheckResultRow&)>& weigh) const;
    Count CountModuleRows(CheckModuleType type) const;
    Count CountAttributeRows(CheckModuleType type) const;

    CString Format(const StatLine& line, Count count) const;
    QStringList GetHeaderAndComplianceLines() const;
    Block MakeBlock(std::span<const StatLine> lines, Counter counter) const;
    Block MakeLineCompletenessBlock() const;

    const CReportResults& m_results;
};

// Adds up what weigh returns for each row of the module. The module's presence alone sets
// isChecked, so a checked module without rows gives a real 0, and a missing one gives "not
// checked". A row counts as untested whatever its weight.
Count Statistics::CountRows(CheckModuleType type, const std::function<qsizetype(const CheckResultRow&)>& weigh) const
{
    Count count;
    if (const CheckModuleNode* module = m_results.FindModule(type)) {
        count.isChecked = true;
        for (const CheckResultRow* row : module->GetNodeList()) {
            count.total += weigh(*row);
            count.untested += IsUntested(*row);
        }
    }
    return count;
}

Count Statistics::CountModuleRows(CheckModuleType type) const
{
    // The bool converts to 0 or 1, so the total is the number of rows that did not pass.
    return CountRows(type, [](const CheckResultRow& row) { return !HasPassed(row); });
}

// The project has a row for each attribute; any other object lists its attributes in one row.
Count Statistics::CountAttributeRows(CheckModuleType type) const
{
    if (type == ProjectAttributes)
        return CountModuleRows(type);
    // An untested row weighs 1 whatever it lists, so that Format can subtract the untested rows
    // and be left with attributes. Rows listing "a;b" and "c" plus one untested row give a total
    // of 4 with 1 untested. The text is the one the report's table shows, so both count the same
    // entries.
    return CountRows(type, [](const CheckResultRow& row) {
        return IsUntested(row) ? 1 : GetReportCellText(row, row_key::kMissing).split(u';', Qt::SkipEmptyParts).size();
    });
}

// Words a line with kinds and total where it can. An unchecked module has no merged rows, so zero
// kinds leads to ShortLine, which tells unchecked from a plain 0.
CString Statistics::Format(const StatLine& line, Count count) const
{
    const size_t kinds = m_results.GetMergedRows(line.module).size();
    if (line.unit.isEmpty() || kinds == 0)
        return ShortLine(line.title, count);
    const CString text =
        u"%1：共%2%3，总计%4项"_s.arg(line.title, CString::number(kinds), line.unit, CString::number(count.total));
    if (count.untested == 0)
        return text;
    // A total of 4 with 1 untested splits into 3 that break the rules and 1 not tested.
    return text + u"，其中：不符合规范%1项，未进行检测%2项"_s.arg(count.total - count.untested).arg(count.untested);
}

QStringList Statistics::GetHeaderAndComplianceLines() const
{
    constexpr QStringView complianceTitle = u"(2)模型合规性";
    const Count compliance = CountModuleRows(Compliance);
    const size_t kinds = m_results.GetMergedRows(Compliance).size();
    // Unlike in Format, a checked module without problems still shows its kinds here, as 0 kinds
    // and 0 items.
    return {ShortLine(u"(1)文件头信息", CountModuleRows(Header)),
            compliance.isChecked ? u"%1：共%2类问题，总计%3项"_s.arg(complianceTitle).arg(kinds).arg(compliance.total)
                                 : ShortLine(complianceTitle, compliance)};
}

// The caller picks the counter: CountModuleRows for colours, where a row is one problem, and
// CountAttributeRows for attributes, where a row may hold several.
Block Statistics::MakeBlock(std::span<const StatLine> lines, Counter counter) const
{
    Block block;
    for (const StatLine& line : lines) {
        const Count count = (this->*counter)(line.module);
        block.Add(Format(line, count), count);
    }
    return block;
}

Block Statistics::MakeLineCompletenessBlock() const
{
    Block block;
    for (const auto& [title, tags] : kLineCompletenessLines) {
        const auto isOfKind = [&tags](const CheckResultRow& row) {
            return tags.contains(CheckObjectTag(row.GetTag()));
        };
        // Each line walks the same module again with its own filter, so the lines are either all
        // checked or all unchecked.
        const Count count = CountRows(Completeness, isOfKind);
        block.Add(ShortLine(title, count), count);
    }
    return block;
}

QStringList Statistics::GetSubstationLines() const
{
    // The operator appends a single line or a whole list, so the calls must stay in the order of
    // the numbered titles.
    return GetHeaderAndComplianceLines()
           << ShortLine(kCompletenessTitle, CountModuleRows(Completeness))
           << Format({StationColor, kColorTitle, u"种模型配色错误"}, CountModuleRows(StationColor))
           << MakeBlock(kStationAttributeLines, &Statistics::CountAttributeRows).Titled(kAttributesTitle);
}

QStringList Statistics::GetLineLines() const
{
    // Completeness and colours are blocks with a line for each kind of object here, while a
    // substation has one line for each.
    return GetHeaderAndComplianceLines()
           << MakeLineCompletenessBlock().Titled(kCompletenessTitle)
           << MakeBlock(kLineColorLines, &Statistics::CountModuleRows).Titled(kColorTitle)
           << MakeBlock(kLineAttributeLines, &Statistics::CountAttributeRows).Titled(kAttributesTitle);
}

} // namespace

QStringList GetStatisticsLines(GimRootType projectType, const CReportResults& results)
{
    // For other types the list is empty, and the report's section keeps only its heading.
    if (projectType == GimRootType::Substation)
        return Statistics(results).GetSubstationLines();
    return projectType == GimRootType::Line ? Statistics(results).GetLineLines() : QStringList();
}
