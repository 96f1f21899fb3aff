#include "tests/support/modal_answers.h"

#include "tests/support/testing.h"
#include "tests/support/user_input.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include <array>
#include <iostream>

namespace {

constexpr int kPollMilliseconds = 5;

void PressAnswer(QMessageBox& box, Answer answer)
{
    auto button = QMessageBox::Cancel;
    if (answer == Answer::Yes)
        button = box.button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    else if (answer == Answer::No && box.button(QMessageBox::No))
        button = QMessageBox::No;
    ASSERT_TRUE(box.button(button)) << "no such answer to " << box.text();
    box.button(button)->click();
}

using BoxLook = ModalAnswers::BoxLook;

const BoxLook kYesNo{"提示", QMessageBox::Information, QMessageBox::Yes | QMessageBox::No};
const BoxLook kYesNoCancel{"提示", QMessageBox::Information, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel};
const BoxLook kNotice{"提示", QMessageBox::Information, QMessageBox::Ok};

// Every question that the program asks, and messages that look unlike a plain notice or once did, with the look that
// they must have; "%1" stands for any text. A text that two windows show in looks of their own has a row for each,
// which names the window, page or pane (by its object name) in which the user last acted before the box came. A box
// that a test answers is held to the first row that it matches.
struct BoxRow
{
    const char* text;
    BoxLook look;
    const char* shownFrom = nullptr;
};

const BoxRow kBoxLooks[] = {
    // projects and the import of documents
    {"是否删除选中的\"%1\"%1？", kYesNo},
    {"已导入\"%1\"文件资料，是否替换该资料？", kYesNoCancel},
    {"导入资料文件与工程重名，是否继续导入？", kYesNo},
    {"已导入%1资料，且存在gim文件打开，是否继续导入？", kYesNo},
    {"\"%1\"文件资料已打开，是否继续导入?", kYesNo},
    {"压缩包中有%1个文件与已有资料重名，是否替换？", kYesNo},
    // findings
    {"gim文件解压可能耗时几分钟，是否继续查看？", kYesNo},
    // scoring and the review libraries
    {"评分数据有修改，是否保存？", {"退出", QMessageBox::Question, kYesNoCancel.buttons}},
    {"切换工程设计阶段数据将被刷新，是否切换？", {"退出", QMessageBox::Question, kYesNoCancel.buttons}},
    {"即将刷新全部三维评分数据，该操作不可撤销，请确认是否继续？",
     {"刷新评分", QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel}},
    {"得分不能超过该项分值，请重新输入!", kNotice},
    {"是否清空库导入？", kYesNo},
    {"导入重名文件，请修改模板库名称后重新导入！", kNotice},
    {"请确认是否删除该项记录及子记录", kYesNo},
    {"模板库已修改，是否保存？", kYesNoCancel},
    {"规则库已修改，是否保存？", kYesNoCancel},
    {"常见问题库已修改，是否保存？", kYesNoCancel},
    // records and the FAQ library
    {"是否删除这条记录？", kYesNo},
    {"确定要删除这张图片吗？", kYesNo},
    {"是否保存这条记录？", kYesNoCancel},
    {"是否删除目录：%1？", kYesNo},
    {"是否删除常见问题：%1？", kYesNo},
    {"常见问题已存在，是否继续保存？", {"提示", QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel}},
    {"标题不能为空！", {"输入提示", QMessageBox::Information, QMessageBox::Ok}, "questionRecords"},
    {"不能有标题为空！", {"输入提示", QMessageBox::Information, QMessageBox::Ok}},
    {"标题不能为空！", kNotice, "faqLibrary"},
    // terrain and roaming
    {"当前地形已拟合,是否重新拟合？", kYesNo},
    {"已存在地形数据,是否继续拟合？", kYesNo},
    {"当前处于暂停状态,清除路线将停止当前飞行,是否继续清除?", kYesNo},
    {"高度值必须在[0-10000]范围内", {"错误", QMessageBox::Information, QMessageBox::Ok}},
    {"本工程中存在多个变电站GIM，请保留一个GIM，再使用该功能！", {"提示", QMessageBox::Warning, QMessageBox::Ok}},
    // resource libraries
    {"已有数据库数据，是否全部替换?", kYesNo},
    {"是否替换现有的模型？", kYesNo},
    {"是否清空该分类文件夹的模型？", kYesNo},
    {"是否清空所有分类文件夹的模型记录?", kYesNo},
    {"%1\n是否放弃对属性的修改？", kYesNo},
    // the web launch
    {"网页启动的工程未能打开：%1。", {"提示", QMessageBox::Warning, QMessageBox::Ok}},
    // file pickers, and a document's own delete, whose text is only a name after the words
    {"“%1”已存在，是否替换？", kYesNo},
    {"是否删除%1", kYesNo},
};

bool Says(const QMessageBox& box, const CString& text)
{
    QStringList pieces = text.split(u"%1"_s);
    for (CString& piece : pieces)
        piece = QRegularExpression::escape(piece);
    const CString pattern = pieces.join(u".*"_s);
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption)
        .match(box.text())
        .hasMatch();
}

void ExpectLook(const QMessageBox& box, const BoxLook& look)
{
    EXPECT_EQ(box.windowTitle(), look.caption) << box.text();
    EXPECT_EQ(box.icon(), look.icon) << box.text();
    EXPECT_EQ(box.standardButtons(), look.buttons) << box.text();
}

/// Whether a box matched each row in this run, and from where boxes of its text came that did not.
struct RowReach
{
    bool matched = false;
    QStringList shownFromElsewhere;
};
std::array<RowReach, std::size(kBoxLooks)> g_reach;

/// The object names of the widget in which the user last acted, and of all that hold it.
QStringList g_actedIn;

bool IsShownFrom(const BoxRow& row)
{
    return !row.shownFrom || g_actedIn.contains(row.shownFrom);
}

const BoxRow* RowOf(const QMessageBox& box)
{
    const auto row =
        std::ranges::find_if(kBoxLooks, [&](const BoxRow& row) { return Says(box, row.text) && IsShownFrom(row); });
    return row != std::end(kBoxLooks) ? &*row : nullptr;
}

void NoteRowsMatched(const QMessageBox& box)
{
    for (size_t index = 0; index < std::size(kBoxLooks); ++index) {
        if (!Says(box, kBoxLooks[index].text))
            continue;
        if (IsShownFrom(kBoxLooks[index]))
            g_reach[index].matched = true;
        else
            g_reach[index].shownFromElsewhere.append(g_actedIn.value(0, u"nowhere known"_s));
    }
}

void ExpectProgramLook(const QMessageBox& box)
{
    if (const BoxRow* row = RowOf(box))
        ExpectLook(box, row->look);
}

// A row that no box of the program matches checks nothing, and a reworded question would pass unseen: at the end of a
// run of all its tests, a program names its rows that no box matched, and why. scripts/test-whole gathers them.
class BoxTableReport final : public testing::EmptyTestEventListener
{
    void OnTestProgramEnd(const testing::UnitTest& run) override
    {
        if (run.test_to_run_count() != run.total_test_count())
            return;
        for (size_t index = 0; index < std::size(kBoxLooks); ++index) {
            const RowReach& reach = g_reach[index];
            if (reach.matched)
                continue;
            const BoxRow& row = kBoxLooks[index];
            const CString from = row.shownFrom ? u" (from %1)"_s.arg(row.shownFrom) : CString();
            QStringList elsewhere = reach.shownFromElsewhere;
            elsewhere.removeDuplicates();
            const CString why = elsewhere.isEmpty() ? u"no box said it"_s : u"said only from "_s + elsewhere.join(", ");
            std::cout << "[ BOX ROW  ] " << CString(row.text).replace(u'\n', u"\\n"_s).toStdString()
                      << from.toStdString() << '\t' << why.toStdString() << '\n';
        }
    }
};

// Records where the user acts: a click, a key or the focus, outside the message boxes themselves.
class ActionWatch final : public QObject
{
    bool eventFilter(QObject* target, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        auto* widget = qobject_cast<QWidget*>(target);
        if (widget && !qobject_cast<QMessageBox*>(widget->window()) &&
            (type == QEvent::FocusIn || type == QEvent::MouseButtonPress || type == QEvent::KeyPress)) {
            g_actedIn.clear();
            for (; widget; widget = widget->parentWidget())
                if (!widget->objectName().isEmpty())
                    g_actedIn.append(widget->objectName());
        }
        return false;
    }
};

std::function<bool(QWidget&)> IsBoxSaying(const CString& text)
{
    return [=](QWidget& window) {
        const auto* box = qobject_cast<QMessageBox*>(&window);
        return box && box->text().contains(text);
    };
}

void Dismiss(QWidget& window)
{
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->QDialog::done(QDialog::Rejected);
    else
        window.close();
}

} // namespace

ModalAnswers::ModalAnswers()
{
    static ActionWatch* watch = new ActionWatch;
    qApp->installEventFilter(watch);
    StandInForTheDesktop();
    Poll();
}

testing::TestEventListener* ModalAnswers::NewBoxTableReport()
{
    return new BoxTableReport;
}

ModalAnswers::~ModalAnswers()
{
    SetDocumentOpener({});
    for (const Expectation& expectation : m_expected)
        ADD_FAILURE() << "never appeared: " << expectation.description;
}

void ModalAnswers::ExpectDialog(const CString& objectName, std::function<void(QWidget&)> use)
{
    m_expected.push_back({objectName, [=](QWidget& window) { return window.objectName() == objectName; }, use});
}

void ModalAnswers::ExpectQuestion(const CString& text, Answer answer)
{
    const auto use = [=](QWidget& window) {
        auto& box = static_cast<QMessageBox&>(window);
        ExpectProgramLook(box);
        PressAnswer(box, answer);
    };
    m_expected.push_back({text, IsBoxSaying(text), use});
}

void ModalAnswers::ExpectQuestion(const CString& text, Answer answer, const BoxLook& look)
{
    const auto use = [=](QWidget& window) {
        auto& box = static_cast<QMessageBox&>(window);
        ExpectLook(box, look);
        PressAnswer(box, answer);
    };
    m_expected.push_back({text, IsBoxSaying(text), use});
}

void ModalAnswers::ExpectFilePicker(const CString& path, const CString& filter)
{
    const auto use = [=](QWidget& picker) {
        if (!filter.isEmpty()) {
            EXPECT_EQ(static_cast<QFileDialog&>(picker).nameFilters().join(";;"), filter) << "picker for " << path;
        }
        if (path.isEmpty())
            return static_cast<QDialog&>(picker).reject();
        Find<QLineEdit>(picker, "fileNameEdit").setText(path);
        static_cast<QDialog&>(picker).accept();
        // The user declined to overwrite, and gives up.
        if (picker.isVisible())
            static_cast<QDialog&>(picker).reject();
    };
    m_expected.push_back({"picker for " + path, [](QWidget& window) { return window.inherits("QFileDialog"); }, use});
}

void ModalAnswers::ExpectMenu(std::function<void(QMenu&)> use)
{
    m_expected.push_back({"a menu", [](QWidget& window) { return window.inherits("QMenu"); },
                          [=](QWidget& menu) { use(static_cast<QMenu&>(menu)); }});
}

void ModalAnswers::ExpectMenu(const CString& entry)
{
    ExpectMenu([=](QMenu& menu) {
        const QList<QAction*> actions = menu.actions();
        const auto action = std::ranges::find(actions, entry, &QAction::text);
        ASSERT_TRUE(action != actions.end() && (*action)->isEnabled()) << "no enabled menu entry " << entry;
        menu.setActiveAction(*action);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
}

void ModalAnswers::WaitUntilAnswered()
{
    EXPECT_TRUE(Eventually([this] { return m_expected.empty(); }));
}

ModalAnswers::NoProgramToOpen::NoProgramToOpen(ModalAnswers& answers) : m_answers(answers), m_path(qgetenv("PATH"))
{
    SetDocumentOpener({});
    // The desktop's opener, and the browsers that stand in for it, are looked for on the path at each opening.
    qputenv("PATH", NewTestFolder().toLocal8Bit());
    for (const char* name : {"BROWSER", "DEFAULT_BROWSER"})
        EXPECT_FALSE(qEnvironmentVariableIsSet(name)) << name;
}

ModalAnswers::NoProgramToOpen::~NoProgramToOpen()
{
    qputenv("PATH", m_path);
    m_answers.StandInForTheDesktop();
}

void ModalAnswers::StandInForTheDesktop()
{
    SetDocumentOpener([this](const CString& path) {
        m_openedDocuments.append(path);
        return true;
    });
}

// The next poll is set first, and is a timer of its own, because answering may open further modal windows.
void ModalAnswers::Poll()
{
    QTimer::singleShot(kPollMilliseconds, this, &ModalAnswers::Poll);
    QWidget* window = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!window)
        window = QApplication::activeModalWidget();
    if (window && !m_inUse.contains(window))
        Handle(*window);
}

void ModalAnswers::Handle(QWidget& window)
{
    if (const auto* box = qobject_cast<QMessageBox*>(&window))
        NoteRowsMatched(*box);
    const bool closesByItself = window.objectName() == "modalProgress";
    const auto found = std::ranges::find_if(m_expected, [&](const Expectation& e) { return e.matches(window); });
    if (found == m_expected.end()) {
        if (closesByItself)
            return;
        const auto* box = qobject_cast<QMessageBox*>(&window);
        ADD_FAILURE() << "unexpected window " << window.objectName() << " "
                      << (box ? box->text() : window.windowTitle());
        return Dismiss(window);
    }

    const auto use = std::move(found->use);
    m_expected.erase(found);
    const QPointer<QWidget> alive = &window;
    m_inUse.append(alive);
    try {
        use(window);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    m_inUse.removeOne(alive);
    if (alive && alive->isVisible() && !closesByItself) {
        ADD_FAILURE() << "left open: " << window.objectName() << " " << window.windowTitle();
        Dismiss(window);
    }
}
