"""Prints one stage of a score template as the HTML page from which its 评分细则 PDF is made.

    score_rules.py TEMPLATE.xml ROOT_TYPE STAGE_TAG TITLE OUTPUT.html
"""
import html
import sys
import xml.etree.ElementTree as ElementTree

RULE_TAG = "1"
NOTE_TAG = "40"
COLUMNS = {"序号": 7, "评价项目": 18, "分值": 7, "评分标准": 28, "扣分规则": 40}


def data(node):
    return {datum.get("key"): html.escape(datum.get("value")) for datum in node.findall("Data")}


def rule_text(rule, points):
    penalty = "本项不得分" if float(rule["扣分值"]) >= float(points) else f"扣{rule['扣分值']}分"
    return f"{rule['规则说明']}：{penalty}"


def table_row(node):
    item = data(node)
    rules = [rule_text(data(child), item["分值"]) for child in node.findall(f"Node[@tag='{RULE_TAG}']")]
    item["扣分规则"] = "<br>".join(rules)
    cell = "<td bgcolor='#eef1f5'><b>{}</b></td>" if "Border" in item else "<td>{}</td>"
    return "<tr>" + "".join(cell.format(item.get(column, "")) for column in COLUMNS) + "</tr>"


def main(template, root_type, stage_tag, title, output):
    stages = ElementTree.parse(template).findall(f"Node/Node[@tag='{stage_tag}']")
    stage = next(node for node in stages if data(node)["GimRootType"] == root_type)
    rows = [table_row(node) for node in stage.findall(".//Node") if node.get("tag") not in (RULE_TAG, NOTE_TAG)]
    header = "".join(f"<th width='{width}%'>{column}</th>" for column, width in COLUMNS.items())
    with open(output, "w", encoding="utf-8") as page:
        page.write(f"""<!DOCTYPE html><html lang="zh-CN"><head><meta charset="utf-8"><title>{title}</title>
<style>@page {{ size: 21cm 29.7cm; margin: 1.8cm }} h1 {{ font-size: 16pt }} p, td, th {{ font-size: 9pt }}</style>
</head><body><h1 align="center">{title}</h1>
<p>满分100分。各项从满分起按下列规则扣分，扣完为止。没有扣分规则或缺少检测结果的项目，由评审人员评定。</p>
<table width="100%" border="1" cellspacing="0" cellpadding="3"><thead><tr>{header}</tr></thead>
{"".join(rows)}</table></body></html>""")


if __name__ == "__main__":
    main(*sys.argv[1:])
