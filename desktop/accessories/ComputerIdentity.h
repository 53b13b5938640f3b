#pragma once

#include <QString>

namespace desktop {

/** The simulated computer's own name, which "System Properties" and "Identification Changes" both show. */
inline QString SimulatedComputerName()
{
    return QStringLiteral("zirn-uv4L664x21");
}

} // namespace desktop
