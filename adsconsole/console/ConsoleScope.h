#pragma once

#include <QList>
#include <QString>

namespace adsconsole {

class TBaseADSObject;

/** The two consoles the program presents over its one directory. */
enum class ConsoleView { SitesAndServices, UsersAndComputers };
/** Every console, in the order of the enumeration. */
inline constexpr ConsoleView AllConsoleViews[]{ConsoleView::SitesAndServices, ConsoleView::UsersAndComputers};

/**
 * The part of the directory one console window presents: its title, the
 * objects at the top of its tree and which objects its tree and list show.
 * Sites and Services shows the listed objects under the root, so the whole
 * Users and Computers subtree stays out of it; Users and Computers shows
 * that subtree from its own root down, the domains and what they hold,
 * without the Group Policy objects (their home is the Group Policy page)
 * and, unless "Advanced Features" is on, without the LostAndFound and
 * System containers and without the sheets' Object, Security and
 * Published Certificates pages. Users and Computers shows the children
 * of an object by name, ignoring case, containers and users and groups
 * mixed; Sites and Services in the order they were made.
 */
class ConsoleScope
{
public:
    explicit ConsoleScope(ConsoleView view);

    ConsoleView view() const { return m_view; }
    QString title() const;
    /** The entry of the desktop's Administrative Tools that opens this console. */
    QString startMenuName() const;
    /** The objects whose nodes form the tree's top level, in order. */
    QList<TBaseADSObject *> topObjects(const TBaseADSObject *directoryRoot) const;
    /** Whether the tree and the list show the object. */
    bool shows(const TBaseADSObject *object, bool advancedFeatures) const;
    /** Whether property sheets show the pages that only "Advanced Features" shows in Users and Computers. */
    bool showsAdvancedPages(bool advancedFeatures) const { return advancedFeatures || m_view == ConsoleView::SitesAndServices; }
    /** Objects of one parent in the order the tree and the list show them. */
    QList<TBaseADSObject *> inOrder(QList<TBaseADSObject *> objects) const;

private:
    ConsoleView m_view;
};

} // namespace adsconsole
