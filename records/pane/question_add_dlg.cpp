#include "records/pane/question_add_dlg.h"

#include "host/common_tools/controls/move_bar.h"
#include "host/common_tools/controls/thumb_nail_control.h"
#include "host/common_tools/windows/def_image.h"
#include "host/common_tools/windows/user_prompts.h"
#include "host/toolkit/path_config.h"
#include "records/document/question_document.h"
#include "records/document/record_node.h"
#include "records/faq/save_faq_dlg.h"
#include "records/faq/select_faq_dlg.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

constexpr QSize kTileSize(125, 125);

QIcon AddTileIcon()
{
    const CString folder = CPathConfig::GetAppStartPath() + u"cfgs/RibbonIcons/"_s;
    QIcon icon(folder + u"AddPic.bmp"_s);
    icon.addFile(folder + u"AddPicUnable.bmp"_s, {}, QIcon::Disabled);
    return icon;
}

// A look at another window, or at the box's own menu, does not end the typing.
bool IsLeftByUser(const QEvent& event)
{
    if (event.type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

CQuestionAddDlg::CQuestionAddDlg()
    : m_title(new QLineEdit), m_deduction(new QLineEdit), m_severity(new QComboBox), m_content(new QPlainTextEdit),
      m_strip(new CThumbNailControl(kTileSize))
{
    m_toolbar = CreateToolbar();
    SetUpBoxes();
    m_strip->setObjectName(u"pictures"_s);
    m_strip->GetAddTile().setIcon(AddTileIcon());
    m_strip->GetAddTile().setToolTip(u"截图"_s);

    auto* fields = new QHBoxLayout;
    fields->addWidget(new QLabel(u"标题："_s));
    fields->addWidget(m_title, 1);
    fields->addWidget(new QLabel(u"扣分："_s));
    fields->addWidget(m_deduction);
    fields->addWidget(m_severity);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_toolbar);
    layout->addLayout(fields);
    layout->addWidget(m_content, 1);
    layout->addWidget(m_strip);

    ReportChanges();
}

void CQuestionAddDlg::ShowRecord(const FAQEntity& question)
{
    const QSignalBlocker notByTheUser(this);
    m_title->setText(question.title);
    m_title->setCursorPosition(0);
    m_deduction->setText(question.score);
    m_severity->setCurrentText(severity::Normalized(question.severity));
    m_content->setPlainText(question.description);
    UpdateFAQButton();
}

void CQuestionAddDlg::SetReadOnly(bool readOnly)
{
    m_title->setReadOnly(readOnly);
    m_deduction->setReadOnly(readOnly);
    m_content->setReadOnly(readOnly);
    m_severity->setEnabled(!readOnly);
    m_toolbar->setEnabled(!readOnly);
    m_strip->GetAddTile().setEnabled(!readOnly);
    UpdateFAQButton();
}

bool CQuestionAddDlg::eventFilter(QObject* box, QEvent* event)
{
    if (IsLeftByUser(*event))
        TrimBox(box);
    return false;
}

// Escape, pressed to dismiss an input method, must not close the pane.
void CQuestionAddDlg::keyPressEvent(QKeyEvent* event)
{
    event->setAccepted(event->key() == Qt::Key_Escape);
}

QToolBar* CQuestionAddDlg::CreateToolbar()
{
    auto* bar = new CMoveBar;
    const QList<QIcon> images = CDefImage::LoadImageList(u"tool_FAQ.bmp"_s);
    bar->AddButton(u"pickFAQ"_s, images.value(0), u"选择常见问题"_s, [this] { PickFAQ(); });
    m_saveAsFAQ = bar->AddButton(u"saveAsFAQ"_s, images.value(1), u"回存为常见问题"_s, [this] { SaveAsFAQ(); });
    return bar;
}

void CQuestionAddDlg::SetUpBoxes()
{
    m_title->setObjectName(u"title"_s);
    m_title->setPlaceholderText(u"未填写标题内容，请补充内容！"_s);
    m_title->installEventFilter(this);

    const QRegularExpression upToHundred(uR"(100(\.0{0,2})?|\d{0,2}(\.\d{0,2})?)"_s);
    m_deduction->setObjectName(u"deduction"_s);
    m_deduction->setPlaceholderText(u"0.00"_s);
    m_deduction->setValidator(new QRegularExpressionValidator(upToHundred, this));
    m_deduction->setFixedWidth(72);

    m_severity->setObjectName(u"severity"_s);
    m_severity->addItems({severity::kGeneral, severity::kSerious});

    m_content->setObjectName(u"content"_s);
    m_content->setPlaceholderText(u"问题记录......"_s);
    m_content->installEventFilter(this);
}

void CQuestionAddDlg::ReportChanges()
{
    const auto reportAs = [this](const CString& key) {
        return [this, key](const CString& text) { emit FieldEdited(key, text); };
    };
    connect(m_title, &QLineEdit::textChanged, this, reportAs(record_key::kTitle));
    connect(m_title, &QLineEdit::textChanged, this, &CQuestionAddDlg::UpdateFAQButton);
    connect(m_deduction, &QLineEdit::textChanged, this, reportAs(record_key::kDeduction));
    connect(m_severity, &QComboBox::currentTextChanged, this, reportAs(record_key::kSeverity));
    connect(m_content, &QPlainTextEdit::textChanged, this,
            [this] { emit FieldEdited(record_key::kContent, m_content->toPlainText()); });
}

void CQuestionAddDlg::TrimBox(const QObject* box)
{
    if (const CString title = m_title->text(); box == m_title && title != title.trimmed())
        m_title->setText(title.trimmed());
    if (const CString content = m_content->toPlainText(); box == m_content && content != content.trimmed())
        m_content->setPlainText(content.trimmed());
}

void CQuestionAddDlg::UpdateFAQButton()
{
    m_saveAsFAQ->setEnabled(!m_title->text().trimmed().isEmpty());
}

void CQuestionAddDlg::PickFAQ()
{
    CSelectFAQDlg picker;
    if (!ReportFailure(picker.LoadLibrary()) || !picker.DoModal())
        return;
    if (const std::optional<FAQEntity> entry = picker.GetEntity(); entry && !entry->title.isEmpty())
        emit FAQChosen(*entry);
}

void CQuestionAddDlg::SaveAsFAQ()
{
    // The box takes only numbers, but a record read from an older document keeps its deduction as it was written.
    const CString score = FormatDeduction(m_deduction->text());
    if (const toolkit::Status fits = CheckDeduction(score); !fits)
        return ShowMessage(u"未能回存为常见问题：\n"_s + fits.Reason(), kPromptCaption, MessageIcon::Warning);
    CSaveFAQDlg picker({.title = m_title->text().trimmed(),
                        .description = m_content->toPlainText().trimmed(),
                        .score = score,
                        .severity = m_severity->currentText()});
    if (ReportFailure(picker.LoadLibrary()))
        picker.DoModal();
}
