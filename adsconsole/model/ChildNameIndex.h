#pragma once

#include <QList>
#include <QMultiHash>
#include <QString>
#include <QStringView>

namespace adsconsole {

class TBaseADSObject;

/**
 * One parent's children by name, without regard to case as QString's
 * case-insensitive compare has it: a lookup in a container of thousands
 * costs what it costs in one of three. The parent keeps it in step with its
 * Children and their names (see TBaseADSObject::ChildrenNamed).
 */
class ChildNameIndex
{
public:
    explicit ChildNameIndex(const QList<TBaseADSObject *> &children);

    void add(TBaseADSObject *child);
    /** Forgets the child, listed under name; false when it was not there. */
    bool remove(TBaseADSObject *child, const QString &name);
    /** The children of that name, in no particular order. */
    QList<TBaseADSObject *> named(QStringView name) const;
    /** Some child's name holds a "/": a path's name may then run past its first "/". */
    bool anyNameHasSlash() const { return m_namesWithSlash > 0; }

    /** The key a name is listed under: each character case-folded, as the case-insensitive compare does. */
    static QString key(QStringView name);

private:
    /** key() for a name beyond ASCII. */
    static QString foldedKey(QStringView name);

    QMultiHash<QString, TBaseADSObject *> m_children;
    qsizetype m_namesWithSlash = 0;
};

} // namespace adsconsole
