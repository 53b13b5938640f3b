#pragma once

#include <QString>

namespace adsconsole {

/** One permission line of an access entry or of an object's template. */
class TPermission
{
public:
    TPermission(QString name, bool deny, bool allow)
        : Name(std::move(name)), Allow(allow), Deny(deny) {}

    QString Name;
    /** Set on the "Full Control" line only: its state spreads to every line of the entry. */
    bool FullControl = false;
    bool Allow = false;
    bool Deny = false;
};

} // namespace adsconsole
