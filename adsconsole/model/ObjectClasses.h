#pragma once

#include <QString>

#include <memory>
#include <typeinfo>

namespace adsconsole {

class TBaseADSObject;

/** One class of directory object: its name, how to make one, and its class test. */
struct ObjectClass
{
    const char *name;
    const std::type_info &type;
    std::unique_ptr<TBaseADSObject> (*make)();
    /** The class test: the class itself and every class derived from it pass. */
    bool (*admits)(const TBaseADSObject &object);

    /** The kind a learner sees for the class (a new object's TypeName), such as "Site Link". */
    QString typeName() const;
};

/** Every class of the directory, by its name; the table the saved directory and the lab goals name classes by. */
namespace ObjectClasses {

/** The class of that name, compared without regard to case; nullptr when there is none. */
const ObjectClass *named(const QString &name);
/** The object's own class (not a base); nullptr for a class not in the table. */
const ObjectClass *of(const TBaseADSObject &object);

} // namespace ObjectClasses

} // namespace adsconsole
