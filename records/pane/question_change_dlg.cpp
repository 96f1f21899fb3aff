#include "records/pane/question_change_dlg.h"

#include "host/business/update_services.h"
#include "host/common_tools/controls/common_data_source.h"
#include "host/common_tools/controls/move_bar.h"
#include "host/common_tools/controls/thumb_nail_control.h"
#include "host/common_tools/controls/tree_list_ctrl.h"
#include "host/common_tools/threads/synchronizer.h"
#include "host/common_tools/windows/def_image.h"
#include "host/common_tools/windows/screen_shot.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/platform/frame_manager.h"
#include "host/platform/main_frame.h"
#include "host/toolkit/paths.h"
#include "records/document/file_open_thread.h"
#include "records/document/file_save_thread.h"
#include "records/document/question_document.h"
#include "records/document/record_node.h"
#include "records/pane/question_add_dlg.h"
#include "records/record_layout.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QImageReader>
#include <QProgressBar>
#include <QToolButton>

using namespace std::chrono_literals;
using namespace record_key;

namespace {

constexpr auto kProgressInterval = 100ms;
constexpr int kProgressStep = 5;
constexpr auto kTimeForWindowsToVanish = 500ms;

bool HasNoTitle(const KNode* record)
{
    return record->GetText(kTitle).trimmed().isEmpty();
}

toolkit::Status ShootWithout(const QWidgetList& windows, const CString& path)
{
    for (QWidget* window : windows)
        window->hide();
    CSynchronizer::WaitUntil([deadline = QDeadlineTimer(kTimeForWindowsToVanish)] { return deadline.hasExpired(); });
    toolkit::Status shot = CScreenShot::DoScreenShot(path);
    for (QWidget* window : windows)
        window->show();
    return shot;
}

} // namespace

CQuestionChangeDlg::CQuestionChangeDlg(CString projectFolder)
    : CBaseDialog(u"questionRecords"_s, u"问题记录"_s), m_projectFolder(std::move(projectFolder)),
      m_list(new CTreeListCtrl(u"records"_s)), m_editor(new CQuestionAddDlg), m_total(new QLabel),
      m_progress(new QProgressBar), m_hidesMainFrame(new QCheckBox(u"截图隐藏软件"_s))
{
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    auto* columns = new QHBoxLayout;
    columns->addLayout(CreateListColumn(), 1);
    columns->addWidget(m_editor, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(CreateBottomRow());
    resize(960, 520);

    connect(m_list, &CTreeListCtrl::SelectionChanged, this, &CQuestionChangeDlg::OnRecordSelChanged);
    connect(m_editor, &CQuestionAddDlg::FieldEdited, this, &CQuestionChangeDlg::OnFieldEdited);
    connect(m_editor, &CQuestionAddDlg::FAQChosen, this, &CQuestionChangeDlg::ApplyFAQEntity);
    connect(&m_editor->GetStrip(), &CThumbNailControl::DeleteClicked, this, &CQuestionChangeDlg::DeletePicture);
    connect(&m_editor->GetStrip().GetAddTile(), &QToolButton::clicked, this, &CQuestionChangeDlg::TakeScreenshot);
    connect(&m_progressTimer, &QTimer::timeout, this, &CQuestionChangeDlg::OnTimer);

    ShowList(0);
    LoadRecords();
}

CQuestionChangeDlg::~CQuestionChangeDlg()
{
    if (m_loader)
        m_loader->join();
    // The editor outlives the records by a moment, and reports a last change when it loses the focus.
    m_editor->disconnect(this);
    m_list->DeleteAllItem();
}

void CQuestionChangeDlg::accept()
{
    if (m_state == State::Idle && (!IsModified() || (CheckTitles() && SaveRecords())))
        Finish(Accepted);
}

void CQuestionChangeDlg::reject()
{
    if (m_state == State::Saving || m_state == State::TakingScreenshot)
        return;
    if (IsModified()) {
        if (!CheckTitles())
            return;
        const Answer answer = AskYesNoCancel(u"是否保存这条记录？"_s);
        if (answer == Answer::Cancel || (answer == Answer::Yes && !SaveRecords()))
            return;
    }
    Finish(Rejected);
}

void CQuestionChangeDlg::OnCloseRequest()
{
    // The user must see what the question is about, and only a pane that is shown can refuse.
    if (IsModified() || m_state == State::TakingScreenshot)
        showNormal();
    reject();
}

QLayout* CQuestionChangeDlg::CreateListColumn()
{
    ReportFailure(m_list->LoadConfig(kRecordLayoutFile, u"问题记录"_s));
    auto* bar = new CMoveBar(Qt::ToolButtonIconOnly);
    bar->AddButton(u"addRecord"_s, CDefImage::LoadIcon(u"list-add"_s), u"新增记录"_s, [this] { AddRecord(); });
    bar->AddButton(u"deleteRecord"_s, CDefImage::LoadIcon(u"list-remove"_s), u"删除记录"_s, [this] { DeleteRecord(); });

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(m_list);
    column->addWidget(bar, 0, Qt::AlignRight);
    return column;
}

QLayout* CQuestionChangeDlg::CreateBottomRow()
{
    m_total->setObjectName(u"total"_s);
    m_hidesMainFrame->setObjectName(u"hidesMainFrame"_s);
    m_progress->hide();
    m_addPictureFiles = CreateButton(u"addPictureFiles"_s, u"添加图片"_s, [this] { AddPictureFiles(); });

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(u"合计："_s));
    row->addWidget(m_total);
    row->addWidget(m_progress, 1);
    row->addStretch();
    row->addWidget(m_hidesMainFrame);
    row->addWidget(m_addPictureFiles);
    row->addWidget(CreateButton(u"preview"_s, u"查看记录"_s, [this] { PreviewDocument(); }));
    row->addWidget(CreateButton(u"ok"_s, u"确定"_s, [this] { accept(); }));
    return row;
}

void CQuestionChangeDlg::SetState(State state)
{
    m_state = state;
    const bool workerRuns = state == State::Loading || state == State::Saving;
    setEnabled(!workerRuns);
    m_progress->setVisible(workerRuns);
    m_progress->setValue(kProgressStep);
    if (workerRuns)
        m_progressTimer.start(kProgressInterval);
    else
        m_progressTimer.stop();
}

void CQuestionChangeDlg::OnTimer()
{
    m_progress->setValue(std::min(m_progress->value() + kProgressStep, 99));
    if (m_loader && !m_loader->isRunning())
        FinishLoading();
}

void CQuestionChangeDlg::LoadRecords()
{
    const CString document = QuestionDocumentPath(m_projectFolder);
    if (!QFileInfo::exists(document))
        return;
    SetState(State::Loading);
    m_loader =
        std::make_unique<CFileOpenThread>(FileOpenContext{document, toolkit::WithSeparator(m_workFolder.path())});
    m_loader->start();
}

void CQuestionChangeDlg::FinishLoading()
{
    const std::unique_ptr<CFileOpenThread> loader = std::move(m_loader);
    loader->join();
    SetState(State::Idle);
    if (!loader->GetStatus()) {
        // An empty pane would replace the document at its next save.
        Finish(Rejected);
        ReportFailure(
            toolkit::Failure{u"无法打开问题记录，请修复或移走该文件后重试。\n"_s + loader->GetStatus().Reason()});
        return;
    }
    m_root.CopyFrom(loader->GetRecords(), true);
    m_loadedRoot.CopyFrom(m_root, true);
    ShowList(0);
}

bool CQuestionChangeDlg::IsModified() const
{
    return !HaveSameRecords(m_root, m_loadedRoot);
}

// Blanks in the title box of the current record are still being typed, and the save refuses them. Any other record's
// box may have been left through the toolbar, which takes no focus and so trims nothing: there blanks are no title.
bool CQuestionChangeDlg::CheckTitles() const
{
    const KNode* current = GetCurRecord();
    const auto hasNoTitle = [current](const KNode* record) {
        return record == current ? record->GetText(kTitle).isEmpty() : HasNoTitle(record);
    };
    if (std::ranges::none_of(m_root.GetNodeList(), hasNoTitle))
        return true;
    const bool isCurrent = current && hasNoTitle(current);
    ShowMessage(isCurrent ? u"标题不能为空！"_s : u"不能有标题为空！"_s, u"输入提示"_s);
    return false;
}

bool CQuestionChangeDlg::SaveRecords()
{
    if (const KNode* record = GetCurRecord(); record && HasNoTitle(record)) {
        ShowMessage(u"标题不允许为空！"_s);
        return false;
    }
    SetState(State::Saving);
    CFileSaveThread saver({m_root, m_projectFolder});
    saver.start();
    CSynchronizer::Join(saver);
    SetState(State::Idle);
    return ReportFailure(saver.GetStatus());
}

void CQuestionChangeDlg::Finish(DialogCode code)
{
    m_progressTimer.stop();
    CallService(&IUpdateFileManager::RefreshFileManager);
    done(code);
}

void CQuestionChangeDlg::PreviewDocument() const
{
    if (const CString document = QuestionDocumentPath(m_projectFolder); QFileInfo::exists(document))
        ::PreviewDocument(document);
}

KNode* CQuestionChangeDlg::GetCurRecord() const
{
    return m_list->GetSelectedNode();
}

void CQuestionChangeDlg::ShowList(int focusedRow)
{
    m_list->SetDataSource(std::make_unique<CCommonDataSource>(&m_root));
    if (!m_list->SetFocusItem(focusedRow))
        OnRecordSelChanged();
}

void CQuestionChangeDlg::OnRecordSelChanged()
{
    const KNode none;
    const KNode& record = GetCurRecord() ? *GetCurRecord() : none;
    m_editor->ShowRecord({.title = record.GetText(kTitle),
                          .description = record.GetText(kContent),
                          .score = record.GetText(kDeduction),
                          .severity = record.GetText(kSeverity)});
    m_editor->GetStrip().SetPictures(GetRecordPictures(record));
    m_editor->SetReadOnly(&record == &none);
    m_addPictureFiles->setEnabled(&record != &none);
    UpdateTotalScore();
}

void CQuestionChangeDlg::UpdateTotalScore()
{
    m_total->setText(CString::number(SumDeductions(m_root), 'f', 2));
}

void CQuestionChangeDlg::AddRecord()
{
    AppendNewRecord(m_root);
    ShowList(CTreeListCtrl::kLastRow);
}

void CQuestionChangeDlg::DeleteRecord()
{
    KNode* record = GetCurRecord();
    if (!record || !AskYesNo(u"是否删除这条记录？"_s))
        return;
    const int row = record->GetIndex();
    const std::unique_ptr<KNode> keptWhileShown = record->RemoveFromParent();
    ShowList(row > 0 ? row - 1 : CTreeListCtrl::kLastRow);
}

void CQuestionChangeDlg::OnFieldEdited(const CString& key, const CString& text)
{
    KNode* record = GetCurRecord();
    if (!record)
        return;
    record->SetData(key, key == kDeduction ? RecordDeduction(text) : text);
    m_list->RedrawCells();
    UpdateTotalScore();
}

void CQuestionChangeDlg::ApplyFAQEntity(const FAQEntity& entry)
{
    // The library's page and its import refuse such a score, but a library kept from before may still hold one.
    if (const toolkit::Status fits = CheckDeduction(entry.score); !fits) {
        ShowMessage(u"常见问题“%1”未能选用，请先在常见问题库中修改它的扣分值。\n"_s.arg(entry.title) + fits.Reason(),
                    kPromptCaption, MessageIcon::Warning);
        return;
    }
    OnFieldEdited(kTitle, entry.title);
    OnFieldEdited(kContent, entry.description);
    OnFieldEdited(kDeduction, entry.score);
    OnFieldEdited(kSeverity, severity::Normalized(entry.severity));
    OnRecordSelChanged();
}

CString CQuestionChangeDlg::NewPicturePath(const CString& extension)
{
    return m_workFolder.filePath(CString::number(++m_pictureCounter) + extension);
}

void CQuestionChangeDlg::SetPictures(const QStringList& paths)
{
    if (KNode* record = GetCurRecord()) {
        SetRecordPictures(*record, paths);
        m_editor->GetStrip().SetPictures(paths);
    }
}

void CQuestionChangeDlg::TakeScreenshot()
{
    QWidgetList windows{this};
    if (m_hidesMainFrame->isChecked())
        windows.prepend(CFrameManager::GetMainFrame());

    const CString path = NewPicturePath(u".bmp"_s);
    SetState(State::TakingScreenshot);
    const toolkit::Status shot = ShootWithout(windows, path);
    SetState(State::Idle);
    if (ReportFailure(shot) && QFileInfo::exists(path))
        SetPictures(m_editor->GetStrip().GetPictures() + QStringList{path});
}

void CQuestionChangeDlg::AddPictureFiles()
{
    QStringList pictures = m_editor->GetStrip().GetPictures();
    for (const CString& source : PickFilesToOpen({u"添加图片"_s, u"图片文件 (*.bmp *.jpg *.jpeg *.png)"_s})) {
        const QByteArray format = QImageReader::imageFormat(source);
        const CString target = NewPicturePath(u'.' + CString::fromLatin1(format));
        if (format.isEmpty())
            ShowMessage(u"“%1”不是可识别的图片！"_s.arg(source), kPromptCaption, MessageIcon::Error);
        else if (!toolkit::CopyFile(source, target))
            ShowMessage(u"拷贝文件失败！\n源文件：%1，\n目标文件：%2"_s.arg(source, target), kPromptCaption,
                        MessageIcon::Error);
        else
            pictures.append(target);
    }
    SetPictures(pictures);
}

void CQuestionChangeDlg::DeletePicture(int index)
{
    if (!AskYesNo(u"确定要删除这张图片吗？"_s))
        return;
    QStringList pictures = m_editor->GetStrip().GetPictures();
    pictures.removeAt(index);
    SetPictures(pictures);
}
