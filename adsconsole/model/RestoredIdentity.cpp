#include "model/RestoredIdentity.h"

#include "model/TSimObject.h"

#include <utility>

namespace adsconsole {

namespace {

// The identity the next constructed object takes; empty for a fresh one.
thread_local QString restoredId;

} // namespace

RestoredIdentity::RestoredIdentity(const QString &id)
{
    restoredId = id;
}

RestoredIdentity::~RestoredIdentity()
{
    restoredId.clear();
}

QString RestoredIdentity::take()
{
    if (restoredId.isEmpty())
        return TSimObject::NewId();
    return std::exchange(restoredId, QString());
}

} // namespace adsconsole
