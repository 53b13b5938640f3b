#include "console/ConsoleScope.h"

#include "model/TADSGenericContainer.h"
#include "model/TADSGroupPolicy.h"

#include <algorithm>
#include <vector>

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

QList<TBaseADSObject *> ConsoleScope::inOrder(QList<TBaseADSObject *> objects) const
{
    if (m_view == ConsoleView::SitesAndServices || objects.size() < 2)
        return objects;
    // Each name folded once, and equal names kept in the order they were made.
    std::vector<std::pair<QString, TBaseADSObject *>> keyed;
    keyed.reserve(std::size_t(objects.size()));
    for (TBaseADSObject *object : std::as_const(objects))
        keyed.emplace_back(object->Name.toCaseFolded(), object);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &left, const auto &right) { return left.first < right.first; });
    for (qsizetype i = 0; i < objects.size(); ++i)
        objects[i] = keyed[std::size_t(i)].second;
    return objects;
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
