/*
 * Puts questions, file choices and documents before the user. The message functions all go through
 * ShowBox, which moves the work to the GUI thread and brings the answer back. The pickers build on
 * one Qt file dialog, with subclasses that change what accepting means. OpenDocument tries its
 * ways of opening in a fixed order, and PreviewDocument adds a message when they fail.
 */
#include "host/common_tools/windows/user_prompts.h"

#include "host/common_tools/threads/synchronizer.h"
#include "host/common_tools/windows/text_viewer.h"
#include "host/toolkit/paths.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace {

QMessageBox::StandardButton ShowBox(const CString& text, const CString& caption, MessageIcon icon,
                                    QMessageBox::StandardButtons buttons)
{
    // Indexed by MessageIcon, so the order must match that enum.
    constexpr std::array kIcons{QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical,
                                QMessageBox::Question};
    auto answer = QMessageBox::NoButton;
    // The lambda writes to a local by reference, which relies on the call returning after the box
    // has closed. PromptOwner is evaluated inside as well, because it looks at widgets.
    CSynchronizer::syncExec([&] {
        QMessageBox box(kIcons[size_t(icon)], caption, text, buttons, PromptOwner());
        // By default Qt guesses the format, and a text that contains tags could be shown as HTML.
        box.setTextFormat(Qt::PlainText);
        answer = QMessageBox::StandardButton(box.exec());
    });
    return answer;
}

// Qt words a file's size, type and date in the language of the system, which need not be ours.
class FileDetails : public QStyledItemDelegate
{
public:
    // The values are the column numbers of QFileSystemModel.
    enum Column { Name, Size, Type, Date };

    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call fills in the model's own text, so it has to come before the replacements.
        QStyledItemDelegate::initStyleOption(option, index);
        const QFileInfo file(index.data(QFileSystemModel::FilePathRole).toString());
        // Rounds up to whole KB: 1 byte gives 1, 1024 give 1, 1025 give 2. Folders keep the
        // model's text.
        if (index.column() == Size && !file.isDir())
            option->text = u"%L1 KB"_s.arg((file.size() + 1023) / 1024);
        else if (index.column() == Type)
            option->text = file.isDir() ? u"文件夹"_s : CString(file.suffix().toUpper() + u"文件"_s);
        else if (index.column() == Date)
            option->text = file.lastModified().toString(u"yyyy-MM-dd hh:mm"_s);
    }
};

class FilePicker : public QFileDialog
{
public:
    FilePicker(const FilePrompt& prompt, FileMode mode) : QFileDialog(PromptOwner(), prompt.title)
    {
        // The column layout looks for child widgets and the subclasses override accept; both need
        // Qt's own dialog instead of the desktop's.
        setOption(DontUseNativeDialog);
        setFileMode(mode);
        setNameFilter(prompt.filter.isEmpty() ? u"所有文件 (*)"_s : prompt.filter);
        // An existing folder is opened as such. Anything else is taken as a proposed name, in the
        // home folder unless the name brings an absolute path.
        const bool startIsFolder = !prompt.start.isEmpty() && QFileInfo(prompt.start).isDir();
        setDirectory(startIsFolder ? prompt.start : QDir::homePath());
        if (!startIsFolder)
            selectFile(prompt.start);
        resize(820, 520);
        LayOutDetails();
    }

    std::optional<CString> PickOne()
    {
        return exec() == Accepted && !selectedFiles().isEmpty() ? std::optional(selectedFiles().first()) : std::nullopt;
    }

private:
    // Relies on widgets inside Qt's dialog; if either is not found, the standard layout stays.
    void LayOutDetails()
    {
        auto* details = findChild<QTreeView*>(u"treeView"_s);
        auto* splitter = findChild<QSplitter*>();
        if (!details || !splitter)
            return;
        for (const int column : {FileDetails::Size, FileDetails::Type, FileDetails::Date})
            details->setItemDelegateForColumn(column, new FileDetails(details));
        for (int column = 0; const int width : {320, 90, 90, 130})
            details->setColumnWidth(column++, width);
        splitter->setSizes({130, 660});
    }
};

class SavePicker : public FilePicker
{
public:
    explicit SavePicker(const FilePrompt& prompt) : FilePicker(prompt, AnyFile), m_extension(prompt.extension)
    {
        setAcceptMode(AcceptSave);
        // Qt would check the name as typed, while the file is written under the name that Path()
        // makes of it; accept therefore asks by itself.
        setOption(DontConfirmOverwrite);
    }

    // With ".gim", "plan" and "plan.txt" both become "plan.gim", while "备份2024.12" becomes
    // "备份2024.12.gim". The extension is appended as given, so it must include its dot.
    CString Path() const
    {
        const CString typed = selectedFiles().value(0);
        if (m_extension.isEmpty() || toolkit::HasExtension(typed, m_extension))
            return typed;
        // Another file type gives way, but the end of a name such as "备份2024.12" is none.
        static const QRegularExpression fileType(uR"(\.[A-Za-z]+$)"_s);
        return CString(typed).remove(fileType) + m_extension;
    }

    void accept() override
    {
        // For a folder the base class enters it instead of finishing, so there is nothing to
        // overwrite. Answering no leaves the picker open for another name.
        const bool entersFolder = QFileInfo(selectedFiles().value(0)).isDir();
        if (entersFolder || !QFileInfo::exists(Path()) ||
            AskYesNo(u"“%1”已存在，是否替换？"_s.arg(toolkit::GetFileLogicName(Path()))))
            FilePicker::accept();
    }

private:
    CString m_extension;
};

// A double click enters a folder, as usual; the button takes whatever is selected.
class FileOrFolderPicker : public FilePicker
{
public:
    explicit FileOrFolderPicker(const FilePrompt& prompt) : FilePicker(prompt, ExistingFile)
    {
        setLabelText(FileName, u"文件或文件夹："_s);
        setLabelText(Accept, u"选择"_s);
    }

    void accept() override
    {
        // QFileDialog::accept would enter the folder in this mode; calling QDialog::accept
        // directly ends the dialog with the folder selected.
        if (QFileInfo(selectedFiles().value(0)).isDir())
            QDialog::accept();
        else
            FilePicker::accept();
    }
};

} // namespace

// The first match wins: the caller's widget, the active modal window, then a main window. Without
// any of them the result is null and the new window has no owner.
QWidget* PromptOwner(QWidget* preferred)
{
    for (QWidget* candidate : {preferred, QApplication::activeModalWidget()})
        if (candidate)
            return candidate;
    // Never a modeless dialog: it could be deleted, with its children, while the modal window is open.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window))
            return window;
    return nullptr;
}

void ShowMessage(const CString& text, const CString& caption, MessageIcon icon)
{
    ShowBox(text, caption, icon, QMessageBox::Ok);
}

bool AskYesNo(const CString& text, const CString& caption, MessageIcon icon)
{
    return ShowBox(text, caption, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool AskOkCancel(const CString& text, const CString& caption, MessageIcon icon)
{
    return ShowBox(text, caption, icon, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

Answer AskYesNoCancel(const CString& text, const CString& caption, MessageIcon icon)
{
    switch (ShowBox(text, caption, icon, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Covers the cancel button and any other way in which the box ends without a yes or no.
    default:
        return Answer::Cancel;
    }
}

// Hands the outcome through, so a caller can report and test it in one expression.
bool ReportFailure(const toolkit::Status& status, MessageIcon icon)
{
    if (!status)
        ShowMessage(status.Reason(), kPromptCaption, icon);
    return bool(status);
}

std::optional<CString> PickFileToOpen(const FilePrompt& prompt)
{
    return FilePicker(prompt, QFileDialog::ExistingFile).PickOne();
}

QStringList PickFilesToOpen(const FilePrompt& prompt)
{
    FilePicker picker(prompt, QFileDialog::ExistingFiles);
    // PickOne runs the dialog, and here its result just tells whether the user accepted; the full
    // selection is read afterwards.
    return picker.PickOne() ? picker.selectedFiles() : QStringList();
}

std::optional<CString> PickFileToSave(const FilePrompt& prompt)
{
    SavePicker picker(prompt);
    // The picked name is replaced by Path(), the one whose overwriting was confirmed.
    return picker.PickOne() ? std::optional(picker.Path()) : std::nullopt;
}

std::optional<CString> PickFileOrFolder(const FilePrompt& prompt)
{
    return FileOrFolderPicker(prompt).PickOne();
}

namespace {

// The function object is created on first use, and the reference lets the setter and OpenDocument
// share it.
std::function<bool(const CString&)>& DocumentOpener()
{
    static std::function<bool(const CString&)> opener;
    return opener;
}

// The desktop's opener starts for any file and, where no program is registered for the file's type, fails where
// nobody sees it. Where it cannot be asked, the opening itself tells whether there is an opener at all.
bool DesktopHasProgramFor(const CString& path)
{
    QProcess query;
    query.start(u"xdg-mime"_s, {u"query"_s, u"default"_s, QMimeDatabase().mimeTypeForFile(path).name()});
    // A query that cannot start, fails or takes over five seconds counts as yes, so that the
    // document is still tried. The caller is blocked meanwhile.
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return true;
    // An empty answer means that no program is registered for the type.
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool OpenDocument(const CString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    // The viewer's types are tested first, so they do not reach an opener that was set.
    if (CTextViewer::Shows(path))
        return CTextViewer::Open(path);
    if (DocumentOpener())
        return DocumentOpener()(path);
    return DesktopHasProgramFor(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void SetDocumentOpener(std::function<bool(const CString&)> opener)
{
    DocumentOpener() = std::move(opener);
}

void PreviewDocument(const CString& path, const CString& failure)
{
    // The path is made absolute so that the user can find the file by hand, even if the caller
    // passed a relative one.
    if (!OpenDocument(path))
        ShowMessage(failure + u'\n' + QFileInfo(path).absoluteFilePath());
}
