#include "console/TMainForm.h"

#include "console/CommandRunner.h"
#include "console/ConsoleListModel.h"
#include "console/ConsoleListView.h"
#include "console/ConsoleTreeModel.h"
#include "console/StartupWindows.h"
#include "model/Directory.h"
#include "model/DirectorySeeder.h"
#include "model/SiteRename.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSOrgUnit.h"
#include "model/TADSSite.h"
#include "model/TADSUser.h"
#include "platform/SettingsStore.h"
#include "widgets/ConsoleImages.h"
#include "widgets/MenuButton.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace adsconsole {

namespace {

using C = ConsoleCommand;

/** The menus of MainMenu1, shown as the flat buttons of MenuBar1; none of their items does anything. */
struct MainMenuRow
{
    const char *caption;
    const char *name;
    std::initializer_list<const char *> items;
};

const MainMenuRow mainMenu[]{
    {"&Console", "Console1", {"New", "Open", "Save", "Save As...", "Add/Remove Snap-In...", "Options...", "Exit"}},
    {"&Window", "Window1", {"New Window", "Cascade", "Tile Horizontally", "Arrange Icons"}},
    {"&Help", "Help1", {"Help Topics", "Microsoft on the Web", "About Microsoft Management Console..."}},
};

/** A toolbar button: live buttons run their command, the others are present and do nothing. */
struct ToolButtonRow
{
    enum State : quint8 { Enabled, Disabled, ToggleDown };
    const char *name; ///< nullptr: a separator
    const char *hint; ///< nullptr: the command's hint
    const char *picture;
    ConsoleCommand command; ///< None: no effect
    State state;
};

const ToolButtonRow standardToolbar[]{
    {"RzTBack", "Back", "back", C::None, ToolButtonRow::Disabled},
    {"RzTForward", "Forward", "forward", C::None, ToolButtonRow::Disabled},
    {"RzTUp", "Uplevel", "up", C::None, ToolButtonRow::Disabled},
    {nullptr, nullptr, nullptr, C::None, ToolButtonRow::Enabled},
    {"RzTTree", "Console", "tree", C::None, ToolButtonRow::ToggleDown},
    {nullptr, nullptr, nullptr, C::None, ToolButtonRow::Enabled},
    {"RzToolbarButton1", "Delete 16x16", "delete", C::None, ToolButtonRow::Enabled},
    {"RzTProperties", "Properties", "properties", C::Properties, ToolButtonRow::Enabled},
    {"RzTRefresh", "Refresh", "refresh", C::Refresh, ToolButtonRow::Enabled},
    {"RzTExportList", "Export list", "export", C::None, ToolButtonRow::Enabled},
    {nullptr, nullptr, nullptr, C::None, ToolButtonRow::Enabled},
    {"RzTHelp", "Help", "help", C::Help, ToolButtonRow::Enabled},
};

const ToolButtonRow secondToolbar[]{
    {"RztbNewUser", nullptr, "newuser", C::NewUser, ToolButtonRow::Enabled},
    {"RztbNewGroup", nullptr, "newgroup", C::NewGroup, ToolButtonRow::Enabled},
    {"RztbOU", nullptr, "newou", C::NewOrganizationalUnit, ToolButtonRow::Enabled},
    {"RzToolbarButton10", "Set Filtering options.", "filter", C::None, ToolButtonRow::Enabled},
    {"RztbFind", "Find objects in Active Directory.", "find", C::None, ToolButtonRow::Enabled},
    {"rzbAddMembersGroup", "Adds the selected objects to a group you specify.", "addtogroup", C::None,
     ToolButtonRow::Enabled},
};

QToolBar *newToolBar(QMainWindow *window, const QString &name)
{
    auto *bar = new QToolBar(window);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(ConsoleImages::SmallSize, ConsoleImages::SmallSize));
    bar->toggleViewAction()->setEnabled(false);
    window->addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

} // namespace

std::unique_ptr<Directory> TMainForm::seededDirectory()
{
    auto directory = std::make_unique<Directory>();
    SeedDirectory(*directory, SeedPasswords::FromSettings(vantrel::SettingsStore()));
    return directory;
}

TMainForm::TMainForm()
    : TMainForm(seededDirectory(), nullptr, ConsoleView::SitesAndServices, nullptr)
{
}

TMainForm::TMainForm(Directory &directory, ConsoleView view, QWidget *parent)
    : TMainForm(nullptr, &directory, view, parent)
{
}

TMainForm::TMainForm(std::unique_ptr<Directory> ownDirectory, Directory *shared, ConsoleView view, QWidget *parent)
    : QMainWindow(parent)
    , m_ownDirectory(std::move(ownDirectory))
    , m_directory(shared ? *shared : *m_ownDirectory)
    , m_scope(view)
    , m_advancedFeatures(commandInfo(ConsoleCommand::AdvancedFeatures).checkedAtStart)
{
    setObjectName(QStringLiteral("MainForm"));
    m_startupWindows = std::make_unique<StartupWindows>(this, m_directory);
    m_menus = new ConsoleMenus(this);
    m_commands = new CommandRunner(*this);
    connect(m_menus, &ConsoleMenus::commandTriggered, this, &TMainForm::runCommand);

    createMenuBar();
    createToolbars();
    createViews();
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("sbStatusBar"));
    setStatusBar(status);
    resize(780, 540);

    fillTree(true);
    m_tree->setFocus();
    setWindowTitle(m_scope.title());
}

TMainForm::~TMainForm()
{
    // The views hold pointers into the directory, which goes before the widgets do.
    m_treeModel->clear();
    m_list->model()->clear();
}

void TMainForm::createMenuBar()
{
    QToolBar *bar = newToolBar(this, QStringLiteral("MenuBar1"));
    for (const MainMenuRow &row : mainMenu) {
        auto *button = new MenuButton(QString::fromLatin1(row.caption), QLatin1String(row.name), bar);
        auto *menu = new QMenu(button);
        for (const char *item : row.items)
            menu->addAction(QString::fromLatin1(item));
        button->setMenu(menu);
        bar->addWidget(button);
    }
    addToolBarBreak();
}

void TMainForm::createToolbars()
{
    QToolBar *actionBar = newToolBar(this, QStringLiteral("RzToolbarActionView"));
    m_actionButton = new MenuButton(QStringLiteral("&Action"), QStringLiteral("RzMenuButton1"), actionBar);
    auto *viewButton = new MenuButton(QStringLiteral("&View"), QStringLiteral("RzMenuButton2"), actionBar);
    viewButton->setMenu(m_menus->menu(ContextMenu::pmPopupView));
    actionBar->addWidget(m_actionButton);
    actionBar->addWidget(viewButton);

    const auto addButtons = [this](QToolBar *bar, const auto &rows) {
        for (const ToolButtonRow &row : rows) {
            if (!row.name) {
                bar->addSeparator();
                continue;
            }
            const QString hint = QString::fromLatin1(row.hint ? row.hint : commandInfo(row.command).hint);
            QAction *action = bar->addAction(ConsoleImages::toolIcon(QLatin1String(row.picture)), hint);
            action->setObjectName(QLatin1String(row.name));
            action->setToolTip(hint);
            action->setEnabled(row.state != ToolButtonRow::Disabled);
            action->setCheckable(row.state == ToolButtonRow::ToggleDown);
            action->setChecked(row.state == ToolButtonRow::ToggleDown);
            if (row.command != C::None)
                connect(action, &QAction::triggered, this, [this, command = row.command] { runCommand(command); });
            QWidget *button = bar->widgetForAction(action);
            button->setObjectName(QLatin1String(row.name));
            button->setAccessibleName(hint);
        }
    };
    addButtons(newToolBar(this, QStringLiteral("RzTStandardToolbar")), standardToolbar);
    addButtons(newToolBar(this, QStringLiteral("LOMARzToolbar2")), secondToolbar);
}

void TMainForm::createViews()
{
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitterMain"));

    auto *pages = new QTabWidget(splitter);
    pages->setObjectName(QStringLiteral("pcConsoleTree"));
    m_treeModel = new ConsoleTreeModel(this);
    m_tree = new QTreeView;
    m_tree->setObjectName(QStringLiteral("tvTreeView"));
    m_tree->setAccessibleName(QStringLiteral("Tree"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setModel(m_treeModel);
    // The selection stays visible while the tree has no focus.
    QPalette palette = m_tree->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Button));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Active, QPalette::ButtonText));
    m_tree->setPalette(palette);
    auto *treePage = new QWidget;
    treePage->setObjectName(QStringLiteral("tsTree"));
    auto *treeLayout = new QVBoxLayout(treePage);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->addWidget(m_tree);
    pages->addTab(treePage, QStringLiteral("Tree"));

    auto *results = new QWidget(splitter);
    results->setObjectName(QStringLiteral("pResults"));
    auto *resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    resultsLayout->setSpacing(2);
    auto *bar = new QFrame(results);
    bar->setObjectName(QStringLiteral("pDescriptionBar"));
    bar->setFrameShape(QFrame::Panel);
    bar->setFrameShadow(QFrame::Sunken);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 2, 4, 2);
    m_description = new QLabel(bar);
    m_description->setObjectName(QStringLiteral("Label1"));
    // It shows object names, which the learner types.
    m_description->setTextFormat(Qt::PlainText);
    barLayout->addWidget(m_description);
    m_list = new ConsoleListView(results);
    m_list->setObjectName(QStringLiteral("lvListView"));
    m_description->setBuddy(m_list);
    resultsLayout->addWidget(bar);
    resultsLayout->addWidget(m_list, 1);

    splitter->addWidget(pages);
    splitter->addWidget(results);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 520});
    setCentralWidget(splitter);

    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                if (!selected.isEmpty())
                    tvTreeViewChange(selected.first().topLeft());
            });
    // A click on the node that is already selected gives it back the Action menu that an item of the list had taken.
    connect(m_tree, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (TBaseADSObject *object = m_treeModel->objectAt(index); object && object != m_current)
            makeCurrent(object);
    });
    connect(m_tree, &QWidget::customContextMenuRequested, this, &TMainForm::tvTreeViewContextPopup);
    connect(m_list, &ConsoleListView::selectedObjectChanged, this, &TMainForm::lvListViewChange);
    connect(m_list, &ConsoleListView::contextMenuWanted, this, &TMainForm::lvListViewContextPopup);
    connect(m_list, &ConsoleListView::doubleClicked, this, &TMainForm::lvListViewDblClick);
    // The edit is applied once the editor has closed: applying it may rebuild the views.
    connect(m_treeModel, &ConsoleTreeModel::renameRequested, this, [this](TBaseADSObject *object, const QString &text) {
        QTimer::singleShot(0, this, [this, object, text] { tvTreeViewEdited(object, text); });
    });
    connect(m_list->model(), &ConsoleListModel::renameRequested, this, [this](TBaseADSObject *object, const QString &text) {
        QTimer::singleShot(0, this, [this, object, text] { lvListViewEdited(object, text); });
    });
}

QMenu *TMainForm::currentMenu() const
{
    return m_menu ? m_menus->menu(m_menuId) : nullptr;
}

void TMainForm::chooseMenu(const TBaseADSObject *object)
{
    // Built when it is first opened: the first paint does not wait for the root's menu.
    m_menuId = m_menus->prepareFor(object);
    m_menu = m_menus->heldMenu(m_menuId);
    m_actionButton->setMenu(m_menu);
}

void TMainForm::setCurrent(TBaseADSObject *object)
{
    m_current = object;
    emit currentObjectChanged(object);
}

void TMainForm::makeCurrent(TBaseADSObject *object)
{
    // The menu is chosen before the object becomes current.
    chooseMenu(object);
    setCurrent(object);
}

void TMainForm::fillTree(bool restoreSelection)
{
    const QModelIndexList selected = m_tree->selectionModel()->selectedIndexes();
    const TBaseADSObject *remembered = selected.isEmpty() ? nullptr : m_treeModel->objectAt(selected.first());

    m_tree->setUpdatesEnabled(false);
    m_treeModel->fill(m_scope.topObjects(m_directory.Root()), [this](const TBaseADSObject *object) { return shows(object); },
                      [this](QList<TBaseADSObject *> objects) { return m_scope.inOrder(std::move(objects)); });
    // The top node opens, and with it its first branch as made: Sites, or the learner's own domain however names sort.
    const QModelIndex top = m_treeModel->nodeAtPosition(0);
    m_tree->expand(top);
    if (const TBaseADSObject *topObject = m_treeModel->objectAt(top)) {
        for (const TBaseADSObject *child : topObject->Children) {
            if (const QModelIndex first = m_treeModel->indexOf(child); first.isValid()) {
                m_tree->expand(first);
                break;
            }
        }
    }
    if (restoreSelection) {
        QModelIndex node = m_treeModel->indexOf(remembered);
        if (!node.isValid())
            node = m_treeModel->nodeAtPosition(0);
        if (node.isValid()) {
            m_tree->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect);
            m_tree->expand(node);
        }
    }
    m_tree->setUpdatesEnabled(true);
}

void TMainForm::fillList(TBaseADSObject *object)
{
    const TBaseADSObject *remembered = m_list->selectedObject();
    m_list->setUpdatesEnabled(false);
    m_fillingList = true;
    m_list->model()->fill(object, [this](const TBaseADSObject *child) { return shows(child); },
                          [this](QList<TBaseADSObject *> objects) { return m_scope.inOrder(std::move(objects)); });
    if (remembered)
        m_list->selectObject(remembered);
    m_fillingList = false;
    m_list->setUpdatesEnabled(true);

    // The objects the list shows: principals kept out of every view are not counted.
    const QString text = QStringLiteral("%1   %2 objects").arg(object->Name).arg(m_list->model()->rowCount());
    m_description->setText(text);
    m_list->setAccessibleNames(text);
}

bool TMainForm::selectNode(const TBaseADSObject *object)
{
    const QModelIndex node = m_treeModel->indexOf(object);
    if (!node.isValid())
        return false;
    m_tree->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect);
    m_tree->scrollTo(node);
    return true;
}

void TMainForm::runCommand(ConsoleCommand command)
{
    emit commandRun(command);
    m_commands->run(command);
}

void TMainForm::currentObjectEdited()
{
    if (!m_current)
        return;
    m_treeModel->objectChanged(m_current);
    m_list->model()->objectChanged(m_current);
    chooseMenu(m_current);
}

void TMainForm::startRename()
{
    if (m_list->hasSelection()) {
        m_list->editSelected();
        return;
    }
    const QModelIndex node = m_tree->currentIndex();
    if (node.isValid() && m_tree->selectionModel()->isSelected(node)) {
        m_tree->setFocus();
        m_tree->edit(node);
    }
}

void TMainForm::setViewStyle(ConsoleCommand style)
{
    static constexpr std::pair<ConsoleCommand, ConsoleListView::ViewStyle> styles[]{
        {C::LargeIcons, ConsoleListView::ViewStyle::LargeIcons},
        {C::SmallIcons, ConsoleListView::ViewStyle::SmallIcons},
        {C::List, ConsoleListView::ViewStyle::List},
        {C::Detail, ConsoleListView::ViewStyle::Report},
    };
    for (const auto &[command, viewStyle] : styles) {
        if (command == style) {
            m_list->setViewStyle(viewStyle);
            m_menus->sharedAction(command)->setChecked(true);
        }
    }
}

void TMainForm::setAdvancedFeatures(bool on)
{
    m_advancedFeatures = on;
    m_menus->sharedAction(ConsoleCommand::AdvancedFeatures)->setChecked(on);
    fillTree(true);
}

void TMainForm::popUpCurrentMenu(const QPoint &globalPos)
{
    if (QMenu *menu = currentMenu())
        menu->popup(globalPos);
}

void TMainForm::tvTreeViewChange(const QModelIndex &index)
{
    TBaseADSObject *object = m_treeModel->objectAt(index);
    if (!object)
        return;
    chooseMenu(object);
    fillList(object);
    setCurrent(object);
    // An item the refill reselected in the list is what the learner sees chosen: it becomes current,
    // so Delete or Move never acts on the container behind it.
    if (TBaseADSObject *kept = m_list->selectedObject())
        makeCurrent(kept);
}

void TMainForm::tvTreeViewContextPopup(const QPoint &pos)
{
    const QModelIndex node = m_tree->indexAt(pos);
    if (TBaseADSObject *object = m_treeModel->objectAt(node)) {
        // A right-click selects the node (which fills the list) and makes its object current.
        m_tree->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect);
        makeCurrent(object);
    }
    popUpCurrentMenu(m_tree->viewport()->mapToGlobal(pos));
}

void TMainForm::lvListViewChange(TBaseADSObject *object)
{
    if (!m_fillingList)
        makeCurrent(object);
}

void TMainForm::lvListViewContextPopup(const QPoint &globalPos, TBaseADSObject *object)
{
    // The press has already selected the item; its object becomes current even if it was selected before.
    if (object)
        makeCurrent(object);
    popUpCurrentMenu(globalPos);
}

void TMainForm::lvListViewDblClick()
{
    if (const TBaseADSObject *object = m_list->selectedObject())
        selectNode(object);
}

void TMainForm::tvTreeViewEdited(TBaseADSObject *object, const QString &text)
{
    if (dynamic_cast<TADSOrgUnit *>(object)) {
        object->SetName(text);
        fillTree(false);
    } else if (dynamic_cast<TADSSite *>(object)) {
        RenameKeepingLinks(*object, text);
    }
    // Any other object keeps its name; the node shows the object's name either way.
    m_treeModel->objectChanged(object);
    m_list->model()->objectChanged(object);
}

void TMainForm::lvListViewEdited(TBaseADSObject *object, const QString &text)
{
    if (m_commands->renameInWindow(object, text))
        return;
    RenameKeepingLinks(*object, text);
    fillTree(false);
    m_list->model()->objectChanged(object);
}

} // namespace adsconsole
