// The name under which the question records know the document writer.
#pragma once

#include "host/office/docx/document.h"

using CWordOp = DOCXLIB::CDocument;
