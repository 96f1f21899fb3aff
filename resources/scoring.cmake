# Scoring: the tool images, the templates of the design-quality sheet, and the score rules as PDF files.
brindlex_shipped_image(Resource/tool_intellReview_templete.bmp library_tools.txt)

find_program(SOFFICE soffice REQUIRED)
set(work ${CMAKE_CURRENT_BINARY_DIR}/scoring)

# Has LibreOffice make a shipped file from one in `work`; further arguments go to it. Each run has a profile of its own,
# or it would hand its job to another that is running. The copy fails when the conversion did, which LibreOffice hides.
function(brindlex_shipped_conversion name source)
    cmake_path(GET name EXTENSION LAST_ONLY extension)
    string(SUBSTRING ${extension} 1 -1 format)
    cmake_path(GET source STEM stem)
    string(REPLACE " " "%20" profile "file://${work}/${stem}/profile")
    brindlex_shipped_file(${name}
        COMMAND ${SOFFICE} -env:UserInstallation=${profile} --headless ${ARGN} --convert-to ${format}
                --outdir ${work}/${stem} ${work}/${source}
        COMMAND ${CMAKE_COMMAND} -E copy ${work}/${stem}/${stem}${extension} <OUTPUT>
        COMMAND ${CMAKE_COMMAND} -E rm -r ${work}/${stem}
        DEPENDS ${work}/${source})
endfunction()

function(brindlex_quality_template stem kind solutions)
    configure_file(scoring/quality_sheet.fods.in ${work}/${stem}.fods @ONLY)
    brindlex_shipped_conversion(System/文档模板/${kind}质量评价模板.xls ${stem}.fods)
endfunction()

brindlex_quality_template(line_quality 线路 "路径、导地线、绝缘配合、杆塔和基础方案合理。")
brindlex_quality_template(station_quality 变电 "主接线、设备选型、总平面、二次和土建方案合理。")

function(brindlex_score_rules root_type stage title)
    set(template ${CMAKE_CURRENT_SOURCE_DIR}/installation/资源库/三维智能评分模板库/三维智能评分模板.xml)
    set(script ${CMAKE_CURRENT_SOURCE_DIR}/scoring/score_rules.py)
    set(page rules_${root_type}_${stage}.html)
    add_custom_command(OUTPUT ${work}/${page} DEPENDS ${script} ${template} VERBATIM
                       COMMAND Python3::Interpreter ${script} ${template} ${root_type} ${stage} ${title} ${work}/${page})
    brindlex_shipped_conversion(System/校审报告配置/三维设计评分/${title}.pdf ${page} "--infilter=HTML (StarWriter)")
endfunction()

brindlex_score_rules(1 2 线路工程三维初步设计评分细则)
brindlex_score_rules(1 3 线路工程三维施工图设计评分细则)
brindlex_score_rules(2 2 变电站工程三维初步设计评分细则)
brindlex_score_rules(2 3 变电站工程三维施工图设计评分细则)
