#pragma once

#include <QString>
#include <QStringList>

namespace adsconsole {

class TAClObject;
class TBaseADSObject;

/** The kinds of permission line sets an object class offers. */
enum class PermissionSet { User, Group, Computer, Container, Policy, Resource };
/** The lists of principals a new object gets entries for. */
enum class PrincipalList { Account, Resource };

namespace DefaultSecurity {

/** The line names of a set, "Full Control" first. */
const QStringList &Lines(PermissionSet set);
/** The principal names of a list, in entry order. */
const QStringList &Principals(PrincipalList list);
/** Appends the set's lines to the template, then one entry per principal that resolves. */
void Build(TBaseADSObject &object, PermissionSet set, PrincipalList principals);

} // namespace DefaultSecurity

/**
 * Adds an entry for the first object (pre-order, ignoring case) named
 * principal, with a copy of the object's template; nullptr when none matches.
 */
TAClObject *AddAccessEntryByName(const QString &principal, TBaseADSObject *object);
/** Adds an entry for the principal id; nullptr for an empty id or no object. */
TAClObject *AddAccessEntryById(const QString &principalId, TBaseADSObject *object);

/**
 * A principal as security lists show it: its Name, and for a listed
 * principal inside a domain "  (<NetBIOS name>\<Name>)" after it.
 */
QString PrincipalDisplayName(const TBaseADSObject *principal);

} // namespace adsconsole
