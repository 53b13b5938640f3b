#include "model/DirectoryPaths.h"

#include "model/TADSGenericContainer.h"
#include "model/TDomainContainer.h"

#include <QStringList>

namespace adsconsole {

namespace {

const TDomainContainer *asDomain(const TBaseADSObject *object)
{
    return dynamic_cast<const TDomainContainer *>(object);
}

} // namespace

TDomainContainer *FindDomain(const TBaseADSObject *object)
{
    for (; object; object = object->Parent) {
        if (auto domain = asDomain(object))
            return const_cast<TDomainContainer *>(domain);
    }
    return nullptr;
}

TBaseADSObject *FindContainer(const TBaseADSObject *object)
{
    for (; object; object = object->Parent) {
        if (object->IsContainer)
            return const_cast<TBaseADSObject *>(object);
    }
    return nullptr;
}

QString SlashPath(const TBaseADSObject *object, const TBaseADSObject *top)
{
    if (!object)
        return {};
    QStringList names;
    for (; object; object = object->Parent) {
        names.prepend(object->Name);
        if (object == top)
            return names.join(u'/');
    }
    // Climbed past the root: the path starts with the root's empty parent path.
    names.prepend(QString());
    return names.join(u'/');
}

QString DomainPath(const TBaseADSObject *object)
{
    if (!object)
        return {};
    QStringList names;
    for (; object; object = object->Parent) {
        names.prepend(object->Name);
        if (asDomain(object))
            return names.join(u'\\');
    }
    names.prepend(QString());
    return names.join(u'\\');
}

QString FolderPath(const TBaseADSObject *object)
{
    return object ? DomainPath(object->Parent) : QString();
}

QString CanonicalName(const TBaseADSObject *object)
{
    return object ? DomainPath(object->Parent) + u'\\' + object->Name : QString();
}

void AncestorChain(TBaseADSObject *object, QList<TBaseADSObject *> &list)
{
    QList<TBaseADSObject *> chain;
    for (; object; object = object->Parent) {
        chain.prepend(object);
        if (asDomain(object))
            break;
    }
    list.append(chain);
}

} // namespace adsconsole
