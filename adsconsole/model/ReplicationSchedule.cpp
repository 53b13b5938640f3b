#include "model/ReplicationSchedule.h"

#include <QRegularExpression>

#include <algorithm>

namespace adsconsole {

namespace {

const char *const dayNames[ReplicationSchedule::Days] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// What follows a span's hours for each count; once per hour is never written.
QString countSuffix(int count)
{
    switch (count) {
    case 2: return QStringLiteral(" twice per hour");
    case 4: return QStringLiteral(" four times per hour");
    default: return {};
    }
}

} // namespace

std::array<quint8, ReplicationSchedule::Days * ReplicationSchedule::Hours> ReplicationSchedule::everyHourOnce()
{
    std::array<quint8, Days * Hours> hours{};
    hours.fill(1);
    return hours;
}

void ReplicationSchedule::setAvailable(int day, int hour, bool available)
{
    quint8 &count = m_perHour[cell(day, hour)];
    if (!available)
        count = 0;
    else if (count == 0)
        count = 1;
}

void ReplicationSchedule::setReplicationsPerHour(int day, int hour, int count)
{
    if (std::find(Frequencies.cbegin(), Frequencies.cend(), count) != Frequencies.cend())
        m_perHour[cell(day, hour)] = quint8(count);
}

QString ReplicationSchedule::dayName(int day)
{
    return day >= 0 && day < Days ? QString::fromLatin1(dayNames[day]) : QString();
}

QStringList ReplicationSchedule::spans() const
{
    QStringList spans;
    for (int day = 0; day < Days; ++day) {
        for (int hour = 0; hour < Hours;) {
            const int count = replicationsPerHour(day, hour);
            const int from = hour;
            while (hour < Hours && replicationsPerHour(day, hour) == count)
                ++hour;
            if (count != 1)
                spans.append(QStringLiteral("%1 %2:00 to %3:00").arg(dayName(day)).arg(from).arg(hour) + countSuffix(count));
        }
    }
    return spans;
}

std::optional<ReplicationSchedule> ReplicationSchedule::fromSpans(const QStringList &spans)
{
    static const QRegularExpression span(
        QStringLiteral("^(\\w+) (\\d{1,2}):00 to (\\d{1,2}):00( twice per hour| four times per hour)?$"));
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
        const int count = match.captured(4).isEmpty() ? 0 : match.captured(4) == countSuffix(2) ? 2 : 4;
        for (int hour = from; hour < to; ++hour)
            schedule.setReplicationsPerHour(day, hour, count);
    }
    return schedule;
}

} // namespace adsconsole
