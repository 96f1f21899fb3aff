# Question records and the FAQ library: the template of the record document, the tool images and the picture tiles.
brindlex_shipped_document(System/文档模板/问题记录模板.docx question_records.txt)

brindlex_shipped_image(Resource/tool_FAQ.bmp question_tools.txt)
brindlex_shipped_image(Resource/tool_sel_FAQ.bmp faq_tools.txt)
brindlex_shipped_image(cfgs/RibbonIcons/AddPic.bmp add_picture.svg)
brindlex_shipped_image(cfgs/RibbonIcons/AddPicUnable.bmp add_picture_disabled.svg)
