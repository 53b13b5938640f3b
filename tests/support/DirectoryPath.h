#pragma once

#include "TDirectory.h"

#include <QStringList>

#include <algorithm>

/** The object at a path of names from the directory's root, or nullptr. */
inline TBaseADSObject *objectAt(const TDirectory &directory, const QStringList &names)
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
