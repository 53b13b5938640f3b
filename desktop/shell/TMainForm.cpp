/*
 * Builds the desktop window: a coloured icon area above the taskbar, with four menus and seven
 * dialogs made lazily by menus() and accessories(), either right after the first paint or at the
 * first getter call. Menu leaves that carry a MenuRow run runEntry through
 * GuardedApplication::runCommand. runEntry maps the row's action to opening a tool through
 * DesktopTools, showing a dialog, or closing the window. The lab-manager hook is set from outside
 * and is called by the taskbar's manager button, and closing the window emits closed.
 */
#include "shell/TMainForm.h"

#include "accessories/TCommandPrompt.h"
#include "accessories/Tidchangesdlg.h"
#include "accessories/TMyCompPropDlg.h"
#include "accessories/TRunDlg.h"
#include "accessories/TStartupandRecoveryDlg.h"
#include "accessories/TUserPassDlg.h"
#include "automation/TCloseSimDlg.h"
#include "platform/FirstPaintProbe.h"
#include "platform/GuardedApplication.h"
#include "platform/WindowAccessible.h"
#include "shell/DesktopIcon.h"
#include "shell/DesktopMenus.h"
#include "shell/DesktopTools.h"
#include "shell/Taskbar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace desktop {

namespace {

struct IconRow
{
    // icon() looks these names up again, so createDesktopArea depends on them staying as listed.
    const char *objectName;
    const char *caption;
    const char *picture;
};

// The desktop icons, top to bottom.
const IconRow desktopIcons[] = {
    {"MyDocuments", "My Documents", "my-documents"},
    {"MyComputer", "My Computer", "my-computer"},
    {"MyNetworkPlaces", "My Network Places", "network-places"},
    {"RecycleBin", "Recycle Bin", "recycle-bin"},
    {"InternetExplorer", "Internet Explorer", "internet-explorer"},
};

// Depth-first; actions that open a submenu are not visited themselves, only the leaves inside
// them, so only leaf entries get a triggered connection in createMenu.
void forEachAction(QMenu *menu, const std::function<void(QAction *)> &visit)
{
    for (QAction *action : menu->actions()) {
        if (QMenu *submenu = action->menu())
            forEachAction(submenu, visit);
        else
            visit(action);
    }
}

} // namespace

// m_tools is made in the initializer list with this window as its parent, so it exists before any
// lambda below can use it.
TMainForm::TMainForm(QWidget *parent)
    : QWidget(parent)
    , m_tools(new DesktopTools(this))
{
    vantrel::AnnounceAsWindow(staticMetaObject);
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Quendal Virtual Desktop"));
    QPalette blue = palette();
    blue.setColor(QPalette::Window, QColor(58, 110, 165));
    setPalette(blue);
    // Without auto-fill, the palette's Window colour would not be painted behind the icons.
    setAutoFillBackground(true);

    m_taskbar = new Taskbar(this);
    // The taskbar keeps the grey face, whatever the desktop's colour.
    m_taskbar->setPalette(QApplication::palette());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch factor 1: the desktop area takes all the height that the fixed-height taskbar
    // leaves.
    layout->addWidget(createDesktopArea(), 1);
    layout->addWidget(m_taskbar);

    QPushButton *start = m_taskbar->startButton();
    connect(start, &QPushButton::clicked, this, &TMainForm::showStartMenu);
    connect(start, &QWidget::customContextMenuRequested, this,
            [this, start](const QPoint &position) { showContextMenu(startButtonMenu(), start, position); });
    connect(m_taskbar->vantrelButton(), &QToolButton::clicked, this, [this] {
        if (m_labManagerHook)
            vantrel::GuardedApplication::runCommand(m_labManagerHook);
    });

    // The normal-state size, which takes effect once the window is restored from maximized.
    resize(800, 600);
    // Hidden until used: made once the desktop can be seen, so that it shows sooner.
    vantrel::AfterFirstPaint(this, [this] {
        // Both getters build only on their first call, so if a getter was called earlier this does
        // nothing more.
        menus();
        accessories();
    });
}

TMainForm::~TMainForm() = default;

QWidget *TMainForm::createDesktopArea()
{
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("Desktop"));
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(14);
    for (const IconRow &row : desktopIcons) {
        auto *icon = new DesktopIcon(QString::fromLatin1(row.objectName), QString::fromLatin1(row.caption),
                                     QString::fromLatin1(row.picture), area);
        column->addWidget(icon, 0, Qt::AlignLeft);
    }
    column->addStretch();

    // The area is already a child of this window, so findChild in icon() finds the icons even
    // though the area is not yet in the layout.
    DesktopIcon *myComputer = icon(QStringLiteral("MyComputer"));
    myComputer->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(myComputer, &QWidget::customContextMenuRequested, this,
            [this, myComputer](const QPoint &position) { showContextMenu(myComputerMenu(), myComputer, position); });

    DesktopIcon *places = icon(QStringLiteral("MyNetworkPlaces"));
    places->setCursor(Qt::PointingHandCursor);
    places->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(places, &QWidget::customContextMenuRequested, this,
            [this, places](const QPoint &position) { showContextMenu(myNetworkPlacesMenu(), places, position); });
    // A left click on the icon opens that tool the same way an OpenTool menu entry does, through
    // the guarded command runner.
    connect(places, &DesktopIcon::clicked, this, [this] {
        vantrel::GuardedApplication::runCommand([this] { m_tools->open(QStringLiteral("TMyNetworkPlaceSimServer")); });
    });
    return area;
}

const TMainForm::Menus &TMainForm::menus()
{
    if (!m_menus) {
        Menus made;
        // Only the Start menu gets the StartMenu look with pictures; m_menus is set only once all
        // four menus exist.
        made.start = createMenu(DesktopMenus::startMenu(), true);
        made.start->setObjectName(QStringLiteral("StartMenu"));
        made.startButton = createMenu(DesktopMenus::startButtonMenu(), false);
        made.myComputer = createMenu(DesktopMenus::myComputerMenu(), false);
        made.myNetworkPlaces = createMenu(DesktopMenus::myNetworkPlacesMenu(), false);
        m_menus = made;
    }
    return *m_menus;
}

const TMainForm::Accessories &TMainForm::accessories()
{
    if (!m_accessories) {
        // Made once, in this order, and reused for the rest of the run.
        Accessories made;
        // Every dialog is a child of this window, and the links below need all of them made first,
        // so they come after the last new.
        made.run = new TRunDlg(this);
        made.commandPrompt = new TCommandPrompt(this);
        made.myCompProp = new TMyCompPropDlg(this);
        made.startupandRecovery = new TStartupandRecoveryDlg(this);
        made.idchanges = new Tidchangesdlg(this);
        made.userPass = new TUserPassDlg(this);
        made.closeSim = new vantrel::TCloseSimDlg(vantrel::TCloseSimDlg::Form::Desktop, this);

        made.myCompProp->setDialogs(made.idchanges, made.startupandRecovery);
        made.idchanges->setUserPassDlg(made.userPass);
        connect(made.run, &TRunDlg::commandPromptRequested, made.commandPrompt, &QWidget::show);
        // Opened quietly, so a failure to open this tool from the Run dialog shows no message.
        connect(made.run, &TRunDlg::securityAnalysisRequested, this,
                [this] { m_tools->openQuietly(QStringLiteral("TSecurityAnalysisSimServer")); });
        m_accessories = made;
    }
    return *m_accessories;
}

QMenu *TMainForm::createMenu(std::span<const MenuRow> rows, bool startMenu)
{
    QMenu *menu = DesktopMenus::build(rows, this, startMenu ? DesktopMenus::MenuLook::StartMenu
                                                            : DesktopMenus::MenuLook::ContextMenu);
    forEachAction(menu, [this](QAction *action) {
        // Actions without a MenuRow stay unconnected; the lambda keeps a pointer to the row, so
        // the table behind rows must outlive the menu.
        if (const MenuRow *row = DesktopMenus::rowOf(action))
            connect(action, &QAction::triggered, this, [this, row] { vantrel::GuardedApplication::runCommand([this, row] { runEntry(*row); }); });
    });
    return menu;
}

void TMainForm::runEntry(const MenuRow &row)
{
    switch (row.action) {
    case EntryAction::OpenTool:
        m_tools->open(QString::fromLatin1(row.tool));
        break;
    case EntryAction::RunDialog:
        // exec is modal; runDlg() also builds every dialog if they have not been made yet.
        runDlg()->exec();
        break;
    case EntryAction::SystemProperties:
        myCompPropDlg()->exec();
        break;
    case EntryAction::ShutDown:
        // close() goes through closeEvent, which emits closed.
        close();
        break;
    case EntryAction::None:
    case EntryAction::Disabled:
    case EntryAction::Separator:
        break;
    }
}

DesktopIcon *TMainForm::icon(const QString &objectName) const
{
    return findChild<DesktopIcon *>(objectName);
}

QPoint TMainForm::startMenuPosition() const
{
    const QPushButton *start = m_taskbar->startButton();
    // The Start button's lower-left corner in screen coordinates, raised by StartMenuRise; a
    // button whose bottom edge is at screen y 600 gives a menu corner at y 280.
    return start->mapToGlobal(QPoint(0, start->height())) - QPoint(0, StartMenuRise);
}

void TMainForm::showStartMenu()
{
    startMenu()->popup(startMenuPosition());
}

void TMainForm::showContextMenu(QMenu *menu, QWidget *origin, const QPoint &position)
{
    menu->popup(origin->mapToGlobal(position));
}

void TMainForm::BringToFront()
{
    // Restored from the task list as it was: maximized or not.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    // Prefers an open modal dialog, then the application's active window, then this window, so a
    // dialog in front is not buried behind the desktop.
    QWidget *window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    if (!window)
        window = this;
    window->raise();
    // Asking the window system for the focus that the window already has only costs a round trip.
    if (!window->isActiveWindow())
        window->activateWindow();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // The base accepts the event, and closed is emitted after it.
    QWidget::closeEvent(event);
    emit closed();
}

} // namespace desktop
