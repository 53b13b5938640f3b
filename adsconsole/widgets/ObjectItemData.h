#pragma once

#include <QVariant>

namespace adsconsole {

class TBaseADSObject;

/** The item role under which the console's lists and trees keep the directory object a row shows. */
inline constexpr int ObjectRole = Qt::UserRole;

/** A directory object packed for a row's ObjectRole. */
inline QVariant ObjectItemData(TBaseADSObject *object)
{
    return QVariant::fromValue(static_cast<void *>(object));
}

/** The directory object a row's ObjectRole holds, as the class the row was filled with, or null. */
template<class T = TBaseADSObject>
T *ObjectOfItemData(const QVariant &data)
{
    return static_cast<T *>(static_cast<TBaseADSObject *>(data.value<void *>()));
}

} // namespace adsconsole
