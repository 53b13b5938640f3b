#pragma once

#include <QList>
#include <QString>

namespace adsconsole {

class TBaseADSObject;
class TDomainContainer;

/** Where objects live: enclosing domains and containers, and the paths windows show. */

/** The object itself when it is a domain, else its nearest domain ancestor, or nullptr. */
TDomainContainer *FindDomain(const TBaseADSObject *object);
/** The object itself when it is a container, else its nearest container ancestor, or nullptr. */
TBaseADSObject *FindContainer(const TBaseADSObject *object);
/**
 * Names from top down to the object joined by "/". Without top (or when top
 * is not an ancestor) the path runs up to the unnamed root, which gives "/".
 */
QString SlashPath(const TBaseADSObject *object, const TBaseADSObject *top);
/** A domain gives its Name; any other object its parent's DomainPath, "\", its Name. */
QString DomainPath(const TBaseADSObject *object);
/** The DomainPath of the object's parent: the "In Folder" column. */
QString FolderPath(const TBaseADSObject *object);
/** The DomainPath of the parent, "\", the Name. */
QString CanonicalName(const TBaseADSObject *object);
/** Appends the chain from the nearest domain (or the root) down to the object, outermost first. */
void AncestorChain(TBaseADSObject *object, QList<TBaseADSObject *> &list);

} // namespace adsconsole
