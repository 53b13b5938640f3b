#pragma once

#include "console/ConsoleCommand.h"
#include "console/ConsoleMenus.h"
#include "console/ConsoleScope.h"
#include "model/TBaseADSObject.h"
#include "widgets/ConsoleContext.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QModelIndex;
class QToolButton;
class QTreeView;

namespace adsconsole {

class StartupWindows;
class CommandRunner;
class ConsoleListView;
class ConsoleTreeModel;
class Directory;

/**
 * A console window ("AD Sites and Services" or "Active Directory Users and
 * Computers", as its scope says): a scope tree of the containers it shows, a
 * result list of the selected container's children, the menu bar, two
 * toolbars and the context menus. Both consoles of a program work on one
 * directory, which the program owns; a window made without one builds and
 * seeds a directory of its own. Every command acts on the current object,
 * which selecting a node or a list item, or right-clicking one, sets.
 */
class TMainForm final : public QMainWindow, public ConsoleContext
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TMainForm)
public:
    /** The Sites and Services console on a freshly seeded directory of its own. */
    TMainForm();
    /** A console on the program's directory, which must outlive the window. */
    TMainForm(Directory &directory, ConsoleView view, QWidget *parent = nullptr);
    ~TMainForm() override;

    /** A directory built and seeded as every run of the console starts. */
    static std::unique_ptr<Directory> seededDirectory();

    const ConsoleScope &scope() const { return m_scope; }
    /** Whether "Advanced Features" is checked (off at start): the advanced containers, and the sheets' advanced pages. */
    bool advancedFeatures() const { return m_advancedFeatures; }
    void setAdvancedFeatures(bool on);

    Directory &directory() const override { return m_directory; }
    /** The object the commands act on; nullptr before anything was selected. */
    TBaseADSObject *currentObject() const override { return m_current; }
    void refill() override { fillTree(true); }
    QWidget *dialogParent() override { return this; }
    /** The context menu chosen for the current object, as the "&Action" button, tree and list show it. */
    ContextMenu currentMenuId() const { return m_menuId; }
    /** That menu, built and prepared for the object; nullptr before anything was chosen. */
    QMenu *currentMenu() const;
    ConsoleMenus &menus() const { return *m_menus; }
    /** The windows made once at start; the program makes them with createAll() after the window. */
    StartupWindows &startupWindows() const override { return *m_startupWindows; }
    /** The commands of the menus and toolbars. */
    CommandRunner &commands() const { return *m_commands; }

    QTreeView *treeView() const { return m_tree; }
    ConsoleTreeModel *treeModel() const { return m_treeModel; }
    ConsoleListView *listView() const { return m_list; }

    /**
     * Rebuilds the tree from the directory and expands its first two nodes.
     * With restoreSelection the node of the previously selected object (else
     * the first node) is selected and expanded, which refills the list;
     * without it no node is selected afterwards.
     */
    void fillTree(bool restoreSelection);
    /** Selects the object's tree node, as a click would; false when it has none. */
    bool selectNode(const TBaseADSObject *object);
    /** Runs a command on the current object, as its menu item or button does. */
    void runCommand(ConsoleCommand command);
    /** Shows what a command changed on the current object: its node, its item and its menu. */
    void currentObjectEdited();
    /** Starts editing the selected list item, else the selected tree node. */
    void startRename();
    /** Shows the list in one of the styles "Large Icons", "Small Icons", "List", "Detail" and checks that style. */
    void setViewStyle(ConsoleCommand style);

signals:
    void currentObjectChanged(TBaseADSObject *object);
    /** A command about to run, chosen from a menu or a toolbar button. */
    void commandRun(adsconsole::ConsoleCommand command);

private:
    /** On shared when given, else on ownDirectory. */
    TMainForm(std::unique_ptr<Directory> ownDirectory, Directory *shared, ConsoleView view, QWidget *parent);
    bool shows(const TBaseADSObject *object) const { return m_scope.shows(object, m_advancedFeatures); }
    void createMenuBar();
    void createToolbars();
    void createViews();
    void chooseMenu(const TBaseADSObject *object);
    void setCurrent(TBaseADSObject *object);
    void makeCurrent(TBaseADSObject *object);
    void fillList(TBaseADSObject *object);
    void popUpCurrentMenu(const QPoint &globalPos);

    void tvTreeViewChange(const QModelIndex &index);
    void tvTreeViewContextPopup(const QPoint &pos);
    void lvListViewChange(TBaseADSObject *object);
    void lvListViewContextPopup(const QPoint &globalPos, TBaseADSObject *object);
    void lvListViewDblClick();
    void tvTreeViewEdited(TBaseADSObject *object, const QString &text);
    void lvListViewEdited(TBaseADSObject *object, const QString &text);

    std::unique_ptr<Directory> m_ownDirectory;
    Directory &m_directory;
    ConsoleScope m_scope;
    bool m_advancedFeatures;
    TBaseADSObject *m_current = nullptr;
    ContextMenu m_menuId = ContextMenu::ObjectMenu;
    /** The chosen menu as the "&Action" button holds it, perhaps not built yet. */
    QMenu *m_menu = nullptr;
    ConsoleMenus *m_menus = nullptr;
    CommandRunner *m_commands = nullptr;
    std::unique_ptr<StartupWindows> m_startupWindows;
    QToolButton *m_actionButton = nullptr;
    QTreeView *m_tree = nullptr;
    ConsoleTreeModel *m_treeModel = nullptr;
    ConsoleListView *m_list = nullptr;
    QLabel *m_description = nullptr;
    /** True while fillList restores the list's selection, which is not a learner's change. */
    bool m_fillingList = false;
};

} // namespace adsconsole
