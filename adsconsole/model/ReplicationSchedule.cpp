#include "model/ReplicationSchedule.h"

#include <QRegularExpression>

namespace adsconsole {

namespace {

const char *const dayNames[ReplicationSchedule::Days] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

} // namespace

QString ReplicationSchedule::dayName(int day)
{
    return day >= 0 && day < Days ? QString::fromLatin1(dayNames[day]) : QString();
}

QStringList ReplicationSchedule::closedSpans() const
{
    QStringList spans;
    if (m_closed.none())
        return spans;
    for (int day = 0; day < Days; ++day) {
        for (int hour = 0; hour < Hours; ++hour) {
            if (isAvailable(day, hour))
                continue;
            const int from = hour;
            while (hour < Hours && !isAvailable(day, hour))
                ++hour;
            spans.append(QStringLiteral("%1 %2:00 to %3:00").arg(dayName(day)).arg(from).arg(hour));
        }
    }
    return spans;
}

std::optional<ReplicationSchedule> ReplicationSchedule::fromClosedSpans(const QStringList &spans)
{
    static const QRegularExpression span(QStringLiteral("^(\\w+) (\\d{1,2}):00 to (\\d{1,2}):00$"));
    ReplicationSchedule schedule;
    for (const QString &text : spans) {
        const QRegularExpressionMatch match = span.match(text);
        if (!match.hasMatch())
            return std::nullopt;
        int day = 0;
        while (day < Days && match.captured(1).compare(QLatin1String(dayNames[day]), Qt::CaseInsensitive) != 0)
            ++day;
        const int from = match.captured(2).toInt();
        const int to = match.captured(3).toInt();
        if (day == Days || from >= to || to > Hours)
            return std::nullopt;
        for (int hour = from; hour < to; ++hour)
            schedule.setAvailable(day, hour, false);
    }
    return schedule;
}

} // namespace adsconsole
