#pragma once

#include <QString>

namespace adsconsole {

/**
 * While it lives, the next directory object (or certificate) made takes
 * the given identity instead of a fresh one: a saved directory is read back
 * with the identities its references name. Nothing else assigns Id.
 */
class RestoredIdentity
{
public:
    explicit RestoredIdentity(const QString &id);
    ~RestoredIdentity();
    RestoredIdentity(const RestoredIdentity &) = delete;
    RestoredIdentity &operator=(const RestoredIdentity &) = delete;

    /** The identity for an object being made: the restored one, once, else a fresh one. */
    static QString take();
};

} // namespace adsconsole
