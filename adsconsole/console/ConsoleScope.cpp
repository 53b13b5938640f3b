#include "console/ConsoleScope.h"

#include "model/TADSGenericContainer.h"
#include "model/TADSGroupPolicy.h"

#include <algorithm>

namespace adsconsole {

ConsoleScope::ConsoleScope(ConsoleView view)
    : m_view(view)
{
}

QString ConsoleScope::title() const
{
    return m_view == ConsoleView::SitesAndServices ? QStringLiteral("AD Sites and Services")
                                                   : QStringLiteral("Active Directory Users and Computers");
}

QString ConsoleScope::startMenuName() const
{
    return m_view == ConsoleView::SitesAndServices ? QStringLiteral("Active Directory Sites and Services")
                                                   : QStringLiteral("Active Directory Users and Computers");
}

QList<TBaseADSObject *> ConsoleScope::topObjects(const TBaseADSObject *directoryRoot) const
{
    if (!directoryRoot)
        return {};
    if (m_view == ConsoleView::SitesAndServices)
        return directoryRoot->Children;
    for (TBaseADSObject *child : directoryRoot->Children) {
        if (IsKindOf<TADSUsersAndComputers>(child))
            return {child};
    }
    return {};
}

QList<TBaseADSObject *> ConsoleScope::childrenInOrder(const TBaseADSObject &object) const
{
    QList<TBaseADSObject *> children = object.Children;
    if (m_view == ConsoleView::UsersAndComputers) {
        std::stable_sort(children.begin(), children.end(), [](const TBaseADSObject *left, const TBaseADSObject *right) {
            return left->Name.compare(right->Name, Qt::CaseInsensitive) < 0;
        });
    }
    return children;
}

bool ConsoleScope::shows(const TBaseADSObject *object, bool advancedFeatures) const
{
    if (m_view == ConsoleView::SitesAndServices)
        return object->Listed;
    // The root of this console is kept out of the other one by being unlisted; here it is the top node.
    if (IsKindOf<TADSUsersAndComputers>(object))
        return true;
    if (!object->Listed || IsKindOf<TADSGroupPolicy>(object))
        return false;
    return advancedFeatures || !(IsKindOf<TLostAndFoundContainer>(object) || IsKindOf<TSystemContainer>(object));
}

} // namespace adsconsole
