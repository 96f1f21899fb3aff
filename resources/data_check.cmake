# The data check: its icons, the report's template, and the standard documents, which are the attribute rules as tables.
brindlex_shipped_image(Resource/check.bmp check.txt)

set(check_folder System/校审报告配置)
brindlex_shipped_document(${check_folder}/检查报告导出模拟.docx check_report.txt)

foreach(kind 变电 输电)
    set(rules ${CMAKE_CURRENT_SOURCE_DIR}/installation/${check_folder}/${kind}模型属性配置.xml)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rules})
    file(READ ${rules} text)
    string(REGEX MATCHALL "[^\"]+\\.docx" documents "${text}")
    list(REMOVE_DUPLICATES documents)
    foreach(document IN LISTS documents)
        set(source ${CMAKE_CURRENT_BINARY_DIR}/${document}.txt)
        add_custom_command(OUTPUT ${source} COMMAND describe-rules ${rules} ${document} ${source}
                           DEPENDS ${rules} describe-rules VERBATIM)
        brindlex_shipped_document(${check_folder}/输变电工程及设备属性信息分类/${document} ${source})
    endforeach()
endforeach()
