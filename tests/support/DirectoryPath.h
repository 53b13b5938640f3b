#pragma once

#include "model/Directory.h"

#include <QStringList>

#include <algorithm>

namespace adsconsole {

/** The object at a path of names from the directory's root, or nullptr. */
inline TBaseADSObject *objectAt(const Directory &directory, const QStringList &names)
{
    TBaseADSObject *object = directory.Root();
    for (const QString &name : names) {
        const auto it = std::find_if(object->Children.cbegin(), object->Children.cend(),
                                     [&](const TBaseADSObject *child) { return child->Name == name; });
        if (it == object->Children.cend())
            return nullptr;
        object = *it;
    }
    return object;
}

} // namespace adsconsole
