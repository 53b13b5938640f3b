#include "model/LocalTimes.h"

#include <QHash>

namespace adsconsole {

namespace {

constexpr qint64 DayMs = 86400000;
constexpr qint64 HourMs = 3600000;
constexpr qint64 EpochDay = 2440588; // 1970-01-01 as a Julian day

/** The offset of the hour that holds ms, asked of the zone the first time only. */
template<class Ask>
int offsetOfHour(QHash<qint64, int> &cache, qint64 ms, Ask ask)
{
    const qint64 hour = ms >= 0 ? ms / HourMs : (ms - HourMs + 1) / HourMs;
    auto found = cache.constFind(hour);
    if (found == cache.cend())
        found = cache.insert(hour, ask());
    return *found;
}

thread_local QHash<qint64, int> byWallHour;
thread_local QHash<qint64, int> byUtcHour;

} // namespace

QDateTime LocalTimes::now()
{
    return fromUtcMs(QDateTime::currentMSecsSinceEpoch());
}

qint64 LocalTimes::toUtcMs(const QDateTime &time)
{
    if (time.timeSpec() != Qt::LocalTime)
        return time.toMSecsSinceEpoch();
    // A local time holds its wall time at hand; the offset is that hour's.
    const qint64 wallMs = (time.date().toJulianDay() - EpochDay) * DayMs + time.time().msecsSinceStartOfDay();
    return wallMs - 1000 * qint64(offsetOfHour(byWallHour, wallMs, [&] { return time.offsetFromUtc(); }));
}

QDateTime LocalTimes::fromUtcMs(qint64 ms)
{
    const int seconds = offsetOfHour(byUtcHour, ms, [ms] { return QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc(); });
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, seconds);
}

} // namespace adsconsole
