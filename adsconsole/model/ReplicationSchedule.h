#pragma once

#include <QStringList>

#include <bitset>
#include <optional>

namespace adsconsole {

/**
 * The hours of a week in which replication is available: 7 days from
 * Sunday, 24 hours each; at first every hour is available. As text it is
 * the list of the spans without replication, a day and its hours each
 * ("Monday 8:00 to 18:00"), in the week's order; no span is a schedule
 * open every hour.
 */
class ReplicationSchedule
{
public:
    static constexpr int Days = 7;
    static constexpr int Hours = 24;

    bool isAvailable(int day, int hour) const { return !m_closed.test(cell(day, hour)); }
    void setAvailable(int day, int hour, bool available) { m_closed.set(cell(day, hour), !available); }

    /** The spans without replication, as a learner reads and a goal names them. */
    QStringList closedSpans() const;
    /** The schedule those spans describe; nothing when a text is not such a span. */
    static std::optional<ReplicationSchedule> fromClosedSpans(const QStringList &spans);

    /** A day's name, 0 being "Sunday". */
    static QString dayName(int day);

    bool operator==(const ReplicationSchedule &other) const = default;

private:
    static constexpr std::size_t cell(int day, int hour) { return std::size_t(day * Hours + hour); }

    std::bitset<Days * Hours> m_closed;
};

} // namespace adsconsole
