#include "tests/support/modal_answers.h"

#include "tests/support/testing.h"
#include "tests/support/user_input.h"

#include <QFileDialog>
#include <QMessageBox>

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
    StandInForTheDesktop();
    Poll();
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
    m_expected.push_back({text, IsBoxSaying(text),
                          [=](QWidget& box) { PressAnswer(static_cast<QMessageBox&>(box), answer); }});
}

void ModalAnswers::ExpectQuestion(const CString& text, Answer answer, const BoxLook& look)
{
    const auto use = [=](QWidget& window) {
        auto& box = static_cast<QMessageBox&>(window);
        EXPECT_EQ(box.windowTitle(), look.caption) << text;
        EXPECT_EQ(box.icon(), look.icon) << text;
        EXPECT_EQ(box.standardButtons(), look.buttons) << text;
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

ModalAnswers::NoProgramToOpen::NoProgramToOpen(ModalAnswers& answers)
    : m_answers(answers), m_path(qgetenv("PATH"))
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
