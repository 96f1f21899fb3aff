# Project management: the document icons, and the sample projects of a new user.
brindlex_shipped_image(Resource/Standard16.bmp documents.txt)

brindlex_sample_file(用户工程/项目工程列表配置.xml samples/项目工程列表配置.xml)
brindlex_sample_file(用户工程/示例项目/示例线路工程/示例线路.gim ${BRINDLEX_SAMPLES_DIR}/line.gim)
brindlex_sample_file(用户工程/示例项目/示例变电工程/示例变电站.gim ${BRINDLEX_SAMPLES_DIR}/substation.gim)
