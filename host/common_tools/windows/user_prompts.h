// Message boxes, file pickers and the opening of documents. Nothing else in the program shows these.
#pragma once

#include "host/toolkit/result.h"

#include <functional>
#include <optional>

class QWidget;

inline const CString kPromptCaption = u"提示"_s;

enum class MessageIcon { Information, Warning, Error, Question };
enum class Answer { Yes, No, Cancel };

/// The window that a modal window belongs to when its caller names none.
QWidget* PromptOwner(QWidget* preferred = nullptr);

// A box may be raised from any thread, which then waits for the answer. Texts are plain, never HTML. Questions show
// the information icon, as messages do, unless the caller names another.
void ShowMessage(const CString& text, const CString& caption = kPromptCaption,
                 MessageIcon icon = MessageIcon::Information);
bool AskYesNo(const CString& text, const CString& caption = kPromptCaption,
              MessageIcon icon = MessageIcon::Information);
bool AskOkCancel(const CString& text, const CString& caption = kPromptCaption,
                 MessageIcon icon = MessageIcon::Information);
Answer AskYesNoCancel(const CString& text, const CString& caption = kPromptCaption,
                      MessageIcon icon = MessageIcon::Information);

/// Shows the reason of a failure. Answers whether the operation succeeded.
bool ReportFailure(const toolkit::Status& status, MessageIcon icon = MessageIcon::Warning);

struct FilePrompt
{
    CString title;
    CString filter;    ///< "GIM文件 (*.gim);;所有文件 (*)"; patterns ignore case
    CString start;     ///< the folder to begin in, or the name to propose
    CString extension; ///< when saving: given to the name in place of any other, before asking whether to overwrite
};

std::optional<CString> PickFileToOpen(const FilePrompt& prompt);
QStringList PickFilesToOpen(const FilePrompt& prompt);
std::optional<CString> PickFileToSave(const FilePrompt& prompt);
std::optional<CString> PickFileOrFolder(const FilePrompt& prompt);

/// Opens a document or folder with the desktop's program for it, never through a shell. The text entries of a GIM
/// package open in a viewer of our own. False when the file is missing, or when the desktop has no opener or none
/// registered for the file's type.
bool OpenDocument(const CString& path);
/// The same, but where nothing opens it, shows the text with the file's full path under it.
void PreviewDocument(const CString& path, const CString& failure = u"未安装软件，请先安装软件再预览！"_s);
/// While one is set, the documents that would go to the desktop's programs go to it instead; an empty one gives them
/// back to the desktop. Tests stand in for the desktop with it.
void SetDocumentOpener(std::function<bool(const CString& path)> opener);
