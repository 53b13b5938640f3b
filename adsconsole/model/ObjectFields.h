#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace adsconsole {

class TBaseADSObject;

/**
 * One field of a directory class as text: what the saved directory writes
 * and reads back, and what a lab goal names and compares. Names, ids and
 * pointers to other objects travel as those objects' ids.
 */
struct ObjectField
{
    enum class Kind {
        Text,
        Flag,          ///< "1" or "0"
        Number,
        Time,          ///< milliseconds since 1970 (UTC)
        Reference,     ///< the id of another object ("NA" or empty for none)
        TextList,
        ReferenceList, ///< ids of other objects
    };
    /** Finds the object a saved id names; nullptr when it names none. */
    using Resolve = std::function<TBaseADSObject *(const QString &id)>;

    const char *name;
    /** How a learner reads the field in a goal's result ("sites", "address"). */
    const char *caption;
    Kind kind;
    /** The field is one of this object's. */
    bool (*belongsTo)(const TBaseADSObject &object);
    /** The field's texts (one for a single value). */
    std::function<QStringList(const TBaseADSObject &object)> read;
    /** Sets the field from its texts; references to objects are found through resolve. */
    std::function<void(TBaseADSObject &object, const QStringList &texts, const Resolve &resolve)> write;
    /** Both objects hold the same value (the objects are of one class). */
    std::function<bool(const TBaseADSObject &a, const TBaseADSObject &b)> same;
    /** Every new object gets its own value (a time, a random number, its id): no default to leave it to. */
    bool madeFresh = false;

    bool isList() const { return kind == Kind::TextList || kind == Kind::ReferenceList; }
    bool isReference() const { return kind == Kind::Reference || kind == Kind::ReferenceList; }
};

namespace ObjectFields {

/**
 * The fields of the object's class, each name once, base classes' fields
 * first. Id, the children, the security lines and a user's certificates
 * are the tree's structure and are not fields; a user's Password is a
 * secret and is left out.
 */
const std::vector<const ObjectField *> &of(const TBaseADSObject &object);
/** The object's field of that name (without regard to case), or nullptr. */
const ObjectField *named(const TBaseADSObject &object, const QString &name);

} // namespace ObjectFields

} // namespace adsconsole
