/*
 * Builds the ribbon's tabs from an XML file and keeps their buttons in step with the command
 * manager. Load makes a tab of each category, with a frame for each group and a button for each
 * command id that has a look. The button's object name is that id, by which ShowRegisteredCommands
 * later asks whether the command exists.
 */
#include "host/platform/ribbon_bar.h"

#include "host/common_tools/windows/def_image.h"
#include "host/platform/command_mgr.h"
#include "host/toolkit/xml_document.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace qmr::platform {
namespace {

using toolkit::CXmlElement;

// Serves both the style sheet's selector and the search for the groups, so the two always agree.
const CString kGroupName = u"ribbonGroup"_s;

// A command's look is written once, however many categories carry it.
using CommandLooks = QHash<CString, const CXmlElement*>;

QToolButton* CreateButton(const CString& id, const CXmlElement& look)
{
    auto* button = new QToolButton;
    button->setObjectName(id);
    button->setText(look.GetAttribute(u"text"_s));
    button->setToolTip(look.GetAttribute(u"tip"_s));
    button->setIcon(CDefImage::LoadIcon(look.GetAttribute(u"icon"_s)));
    button->setIconSize({32, 32});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    // The id is captured by value because the button outlives the caller's string.
    QObject::connect(button, &QToolButton::clicked, [id] { CCommandMgr::GetCmdManager().ExecuteFunc(id); });
    return button;
}

QWidget* CreateGroup(const CXmlElement& element, const CommandLooks& looks)
{
    auto* buttons = new QHBoxLayout;
    // Runs of blanks and line breaks shrink to one space, so " a  b " gives "a" and "b". An id
    // without a look gets no button.
    for (const CString& id : element.GetAttribute(u"commands"_s).simplified().split(u' '))
        if (const CXmlElement* look = looks.value(id))
            buttons->addWidget(CreateButton(id, *look));

    auto* caption = new QLabel(element.GetAttribute(u"name"_s));
    caption->setForegroundRole(QPalette::PlaceholderText);

    auto* group = new QFrame;
    group->setObjectName(kGroupName);
    // The selector keeps the border to the frame; without it the label and buttons inside would
    // take it too.
    group->setStyleSheet(u"#%1 { border: 0; border-right: 1px solid palette(midlight); }"_s.arg(kGroupName));
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(caption, 0, Qt::AlignHCenter);
    return group;
}

QWidget* CreateCategory(const CXmlElement& element, const CommandLooks& looks)
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 3, 2, 3);
    layout->setSpacing(0);
    for (const CXmlElement* group : element.GetChildren())
        layout->addWidget(CreateGroup(*group, looks));
    // Takes up the spare width, so that the groups stay together at the left.
    layout->addStretch();
    return page;
}

} // namespace

CRibbonBar::CRibbonBar()
{
    setObjectName("ribbon");
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // When a command is registered on another thread, Qt queues this call to the ribbon's own
    // thread, where widgets may be touched.
    connect(&CCommandMgr::GetCmdManager(), &CCommandMgr::CommandsChanged, this, &CRibbonBar::ShowRegisteredCommands);
}

toolkit::Status CRibbonBar::Load(const CString& path)
{
    toolkit::CXmlDocument document;
    const toolkit::Status loaded = document.LoadFile(path);

    // The pointers lead into the document, so they are good only within Load; the buttons copy
    // what they need.
    CommandLooks looks;
    for (const CXmlElement* element : document.GetRoot()->GetChildren()) {
        // A category finds only the looks gathered so far, so a Command element must stand before
        // the categories that use it.
        if (element->GetName() == u"Command")
            looks.insert(element->GetAttribute(u"id"_s), element);
        else
            addTab(CreateCategory(*element, looks), element->GetAttribute(u"name"_s));
    }
    // Commands may have been registered before these buttons existed.
    ShowRegisteredCommands();
    ShowOnlyFirstCategory();
    return loaded;
}

void CRibbonBar::ShowCategories(const QStringList& names, const CString& active)
{
    // Visibility comes first, because hiding the current tab makes Qt choose another, which the
    // second loop then corrects. An unknown active name leaves that choice as it is.
    for (int index = 0; index < count(); ++index)
        setTabVisible(index, names.contains(tabText(index)));
    for (int index = 0; index < count(); ++index)
        if (tabText(index) == active)
            setCurrentIndex(index);
}

// Gives the names in tab order, in the form that ShowCategories takes, so a caller can bring the
// same tabs back.
QStringList CRibbonBar::GetShownCategories() const
{
    QStringList names;
    for (int index = 0; index < count(); ++index)
        if (isTabVisible(index))
            names.append(tabText(index));
    return names;
}

void CRibbonBar::ShowRegisteredCommands()
{
    // The name is needed because the captions are QFrames too, QLabel being derived from it.
    for (QFrame* group : findChildren<QFrame*>(kGroupName)) {
        bool any = false;
        for (QToolButton* button : group->findChildren<QToolButton*>()) {
            const bool registered = CCommandMgr::GetCmdManager().IsRegistered(button->objectName());
            button->setVisible(registered);
            any |= registered;
        }
        // A group without a registered command disappears together with its caption.
        group->setVisible(any);
    }
}

} // namespace qmr::platform
