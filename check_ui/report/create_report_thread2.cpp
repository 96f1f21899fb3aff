/*
 * Builds the report in a document opened from a template and saves it to the requested path as the
 * very last step. GenerateReport needs the section list first, because CReportResults merges by it
 * and WriteModuleSections walks it. Each module ends in a table or in a single paragraph, and a
 * failure to load or save travels back as the thread's status.
 */
#include "check_ui/report/create_report_thread2.h"

#include "check_engine/check_rule_files.h"
#include "check_ui/check_ui_keys.h"
#include "check_ui/report/report_statistics.h"
#include "host/office/docx/document.h"
#include "host/toolkit/paths.h"
#include "shared/solution_getters.h"

using DOCXLIB::CDocument;

namespace {

void WriteStandards(CDocument& document, GimRootType projectType)
{
    document.AddHeading(u"1. 检测依据"_s, 1);
    // Without a project type the heading stands alone. Of the other types, Line gets the
    // overhead-line standard and the rest get the substation one.
    if (projectType == GimRootType::None)
        return;
    document.AddParagraph(u"1.《QGDW 11809—2018输变电工程三维设计模型交互规范》"_s);
    document.AddParagraph(projectType == GimRootType::Line
                              ? u"2.《QGDW 11810.2—2018输变电工程三维设计建模规范 第2部分：架空输电线路》"_s
                              : u"2.《QGDW 11810.1—2018输变电工程三维设计建模规范 第1部分：变电站》"_s);
}

void WriteStatistics(CDocument& document, GimRootType projectType, const CReportResults& results)
{
    document.AddHeading(u"2. 检测问题统计"_s, 1);
    for (const CString& line : GetStatisticsLines(projectType, results))
        document.AddParagraph(line);
}

void WriteFindings(CDocument& document, const ModuleEntry& section, std::span<const MergedRow> rows)
{
    std::vector<DOCXLIB::Column> columns;
    // The width is looked up before push_back grows the vector, so its index is that of the new
    // column. A title without a width gets 0.
    for (const CString& title : section.columns)
        columns.push_back({title, section.columnWidths.value(std::ssize(columns)).toDouble()});
    DOCXLIB::CTable table = document.AddTable(columns);

    int serial = 0;
    for (const MergedRow& row : rows) {
        // Passed colour rows are skipped before the serial number rises, so the printed numbers
        // have no gaps. If all of them passed, the table gets no rows.
        if (section.type == CheckModuleType::StationColor && HasPassed(*row.representative))
            continue;
        ++serial;
        QStringList cells;
        for (const CString& column : section.columns)
            cells += column == column_key::kSerial ? CString::number(serial)
                                                   : GetReportCellText(*row.representative, column);
        table.AddRow(cells);
    }
}

void WriteModuleSection(CDocument& document, const ModuleEntry& section, const CString& tips,
                        const CReportResults& results)
{
    // The order of the cases matters: a null module means that the check was not made, and only a
    // module without rows reaches its annotation or, lacking one, the tips.
    const CheckModuleNode* module = results.FindModule(section.type);
    if (!module)
        document.AddParagraph(kNotCheckedText);
    else if (module->GetNodeCount() > 0)
        WriteFindings(document, section, results.GetMergedRows(section.type));
    else if (const CString annotation = module->GetText(module_key::kAnnotation); !annotation.isEmpty())
        document.AddParagraph(u"工程中%1！"_s.arg(annotation));
    else
        document.AddParagraph(tips);
}

void WriteModuleSections(CDocument& document, const std::vector<ModuleEntry>& sections, const CReportResults& results)
{
    for (const ModuleEntry& section : sections) {
        document.AddHeading(section.heading, 2);
        if (!section.IsGroup()) {
            WriteModuleSection(document, section, section.tips, results);
            continue;
        }
        for (const ModuleEntry& child : section.children) {
            document.AddHeading(child.heading, 3);
            // The replacement works on a copy, so the group's pattern is intact for the next
            // child: "A%s" with the child's tips "B" gives "AB".
            WriteModuleSection(document, child, CString(section.tips).replace(u"%s"_s, child.tips), results);
        }
    }
}

} // namespace

toolkit::Status CCreateReportThread2::GenerateReport()
{
    const auto sections = LoadModuleEntries(m_request.projectType == GimRootType::Line ? u"输电"_s : u"变电"_s);
    if (!sections)
        return toolkit::Failure{u"无法读取检查报告的配置：%1"_s.arg(sections.Reason())};
    auto document = CDocument::Open(GetCheckConfigPath() + u"检查报告导出模拟.docx"_s);
    if (!document)
        return toolkit::Failure{u"无法读取检查报告的模板：%1"_s.arg(document.Reason())};

    const CReportResults results(m_item, *sections);
    WriteStandards(*document, m_request.projectType);
    WriteStatistics(*document, m_request.projectType, results);
    document->AddHeading(u"3. 检测详情"_s, 1);
    document->AddParagraph(u"现对 %1 工程三维模型数据校验结果如下："_s.arg(GetGimItemBaseName(&m_item)));
    WriteModuleSections(*document, *sections, results);
    // A cancel is looked at only here, after the content is built and before the target path is
    // touched.
    if (m_cancelled)
        return {};

    const toolkit::Status saved = document->Save(m_request.path);
    m_written = bool(saved);
    return saved;
}
