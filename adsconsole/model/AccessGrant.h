#pragma once

#include <QString>
#include <QStringList>

namespace adsconsole {

class TBaseADSObject;

/** What a principal is allowed on an object, read and written through its one access entry there. */
namespace AccessGrant {

/**
 * Allows each line to the principal on the object, in the principal's
 * first entry there (made from the object's template when it has none).
 * A line the entry lacks is appended. Allowing a line clears its Deny;
 * allowing the template's Full Control line allows every line of the entry,
 * as a click on it on the Security page does.
 */
void Allow(TBaseADSObject &object, const QString &principalId, const QStringList &lines);

/** The names of the lines the principal's entries on the object allow, in entry order; empty without an entry. */
QStringList AllowedLines(const TBaseADSObject &object, const QString &principalId);

} // namespace AccessGrant

} // namespace adsconsole
