brindlex_shipped_document(System/文档模板/问题记录模板.docx question_records.txt)
