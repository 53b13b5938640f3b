#pragma once

#include "console/ConsoleCommand.h"

#include <QObject>

#include <array>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace adsconsole {

class TBaseADSObject;

/** The console's popup menus. */
enum class ContextMenu {
    SASNTDSMenu,
    SASCertmenu,
    SASConnectionMenu,
    SASSiteMenu,
    SASSiteLinkMenu,
    SASLicenseMenu,
    SASSubNetsMenu,
    SASServerMenu,
    SASSiteLinksMenu,
    SASServersMenu,
    SASSitesMenu,
    UserMenu,
    ContactMenu,
    SharedFolderMenu,
    GroupMenu,
    ComputerMenu,
    ObjectMenu,
    /** The menu of the "&View" button: the view submenu as a menu of its own. */
    pmPopupView,
};

/**
 * Builds the console's popup menus from their tables, each the first time it
 * is needed, chooses the menu for an object and applies the menus' visibility
 * rules. Every item of a menu is an action of its own (so the rules can hide
 * one item and not its twin elsewhere), except the view styles and "Advanced
 * Features", whose checked state all menus share.
 */
class ConsoleMenus final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsoleMenus)
public:
    /** The menus are children of owner. */
    explicit ConsoleMenus(QWidget *owner);

    /** The menu that the ordered class and name tests choose for an object. */
    static ContextMenu choose(const TBaseADSObject *object);
    /** The menu's name, such as "SASSiteMenu". */
    static QString name(ContextMenu menu);

    /** The menu, built on first use. */
    QMenu *menu(ContextMenu menu);
    /** Chooses the menu for the object, applies its visibility rules for that object and returns its id. */
    ContextMenu prepareFor(const TBaseADSObject *object);
    /** The shared action of a view style or of "Advanced Features". */
    QAction *sharedAction(ConsoleCommand command) const;

signals:
    /** A menu item of a live command was chosen. */
    void commandTriggered(ConsoleCommand command);

public:
    /** One line of a menu table. */
    struct Entry;

private:
    void build(QMenu *target, const Entry *entries, std::size_t count);
    void buildView(QMenu *target, bool withServicesNode);
    QAction *addItem(QMenu *target, ConsoleCommand command, const QString &caption);
    void applyRules(ContextMenu menu, const TBaseADSObject *object);

    QWidget *m_owner;
    std::array<QMenu *, std::size_t(ContextMenu::pmPopupView) + 1> m_menus{};
    QActionGroup *m_viewStyles;
    std::array<QAction *, std::size_t(ConsoleCommand::None) + 1> m_shared{};
};

} // namespace adsconsole
