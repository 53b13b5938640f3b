#pragma once

#include <QDateTime>

namespace adsconsole {

/**
 * Local times for the directory's objects, with the zone's offset looked up
 * once per hour: asking the zone's rules for each of thousands of objects
 * (made, saved or read back) would cost more than the rest of the work.
 * The times show the local wall time and compare as instants.
 */
namespace LocalTimes {

/** The local "now" that a new object takes. */
QDateTime now();
/** The instant, as milliseconds since 1970 (UTC). */
qint64 toUtcMs(const QDateTime &time);
/** The local time at an instant given as milliseconds since 1970 (UTC). */
QDateTime fromUtcMs(qint64 ms);

} // namespace LocalTimes

} // namespace adsconsole
