#pragma once

#include <span>

class QAction;
class QMenu;
class QWidget;

namespace desktop {

/** What choosing a menu entry does; entries without a working action do nothing. */
enum class EntryAction {
    None,             ///< present for the look only
    Disabled,         ///< shown greyed
    OpenTool,         ///< connects the tool's client
    RunDialog,        ///< shows the Run dialog
    SystemProperties, ///< shows System Properties
    ShutDown,         ///< asks the main window to close
    Separator
};

/**
 * One row of a menu table. Rows are listed in menu order with their depth
 * in the tree; a row followed by deeper rows is a submenu.
 */
struct MenuRow
{
    int depth;
    const char *caption;
    EntryAction action = EntryAction::None;
    const char *tool = nullptr;    ///< the client class, for OpenTool
    const char *picture = nullptr; ///< a picture of :/desktop; submenus and entries have defaults
    bool isDefault = false;        ///< the bold default entry
};

namespace DesktopMenus {

std::span<const MenuRow> startMenu();
std::span<const MenuRow> startButtonMenu();
std::span<const MenuRow> myComputerMenu();
std::span<const MenuRow> myNetworkPlacesMenu();

enum class MenuLook {
    StartMenu,  ///< pictures: large at the top level, small in every submenu
    ContextMenu ///< captions only
};

/** Builds a menu from a table; each entry's QAction carries its row (see rowOf). */
QMenu *build(std::span<const MenuRow> rows, QWidget *parent, MenuLook look);

/** The row a menu action was built from, or nullptr. */
const MenuRow *rowOf(const QAction *action);

} // namespace DesktopMenus

} // namespace desktop
