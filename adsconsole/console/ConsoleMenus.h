#pragma once

#include "console/ConsoleCommand.h"

#include <QObject>

#include <array>
#include <optional>
#include <utility>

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

    /** The menu, built on first use, with the visibility rules of the last prepareFor that chose it applied. */
    QMenu *menu(ContextMenu menu);
    /**
     * The menu as a button holds it: made, with its items built and its rules
     * applied when it is about to show (or when menu() asks for it), so a
     * menu chosen but never opened costs next to nothing.
     */
    QMenu *heldMenu(ContextMenu menu);
    /**
     * Chooses the menu for the object and returns its id. Its visibility rules
     * for that object are applied when the menu is next asked for, shown, or
     * another object is prepared for.
     */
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
    void applyPendingRules();

    QWidget *m_owner;
    std::array<QMenu *, std::size_t(ContextMenu::pmPopupView) + 1> m_menus{};
    std::array<bool, std::size_t(ContextMenu::pmPopupView) + 1> m_built{};
    /** The last prepareFor whose rules are not applied yet. */
    std::optional<std::pair<ContextMenu, const TBaseADSObject *>> m_pendingRules;
    QActionGroup *m_viewStyles;
    std::array<QAction *, std::size_t(ConsoleCommand::None) + 1> m_shared{};
};

} // namespace adsconsole
