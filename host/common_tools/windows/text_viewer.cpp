/*
 * Decides by extension whether a file belongs in the built-in viewer, and opens such files in a
 * window that does not block the caller.
 */
#include "host/common_tools/windows/text_viewer.h"

#include "host/common_tools/windows/user_prompts.h"
#include "host/toolkit/files.h"
#include "host/toolkit/paths.h"

#include <QBoxLayout>
#include <QPlainTextEdit>

bool CTextViewer::Shows(const CString& path)
{
    static const QStringList extensions{".cbm", ".dev", ".phm", ".fam", ".mod", ".sch", ".stl"};
    return extensions.contains(toolkit::GetFileExtendName(path), Qt::CaseInsensitive);
}

bool CTextViewer::Open(const CString& path)
{
    const toolkit::Result<QByteArray> bytes = toolkit::ReadFile(path);
    if (!bytes)
        return false;
    // A single zero byte marks the content as binary; the window then opens with a notice that
    // gives the size, and Open still returns true.
    const CString text = bytes->contains('\0') ? u"二进制文件（%1 字节），无法按文本显示。"_s.arg(bytes->size())
                                               : toolkit::DecodeText(*bytes);
    (new CTextViewer(toolkit::GetFileLogicName(path), text))->show();
    return true;
}

CTextViewer::CTextViewer(const CString& title, const CString& text) : QDialog(PromptOwner())
{
    setObjectName("textViewer");
    // Open keeps no pointer to the window, so closing it has to free it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    resize(720, 520);

    auto* view = new QPlainTextEdit(text);
    view->setObjectName("text");
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(this))->addWidget(view);
}
