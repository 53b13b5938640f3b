#pragma once

#include <QStringList>

#include <array>
#include <optional>

namespace adsconsole {

/**
 * How often replication runs in each hour of a week: 7 days from Sunday,
 * 24 hours each, and in each hour none, once, twice or four times; at
 * first once in every hour. A site link's schedule only tells the hours
 * with replication from those without.
 *
 * As text it is the list of spans that differ from once per hour, a day
 * and its hours each, in the week's order: "Monday 8:00 to 18:00" for
 * hours without replication, "Monday 8:00 to 18:00 four times per hour"
 * for hours replicating more often. No span is a schedule of once in every
 * hour.
 */
class ReplicationSchedule
{
public:
    static constexpr int Days = 7;
    static constexpr int Hours = 24;
    /** What an hour may hold: 0, 1, 2 or 4 replications. */
    static constexpr std::array<int, 4> Frequencies{0, 1, 2, 4};

    bool isAvailable(int day, int hour) const { return m_perHour[cell(day, hour)] > 0; }
    /** Closing an hour leaves none; opening a closed one gives it once. */
    void setAvailable(int day, int hour, bool available);
    int replicationsPerHour(int day, int hour) const { return m_perHour[cell(day, hour)]; }
    /** Ignores a count that is not one of Frequencies. */
    void setReplicationsPerHour(int day, int hour, int count);

    /** The spans that differ from once per hour, as a learner reads and a goal names them. */
    QStringList spans() const;
    /** The schedule those spans describe; nothing when a text is not such a span. */
    static std::optional<ReplicationSchedule> fromSpans(const QStringList &spans);

    /** A day's name, 0 being "Sunday". */
    static QString dayName(int day);

    bool operator==(const ReplicationSchedule &other) const = default;

private:
    static constexpr std::size_t cell(int day, int hour) { return std::size_t(day * Hours + hour); }
    static std::array<quint8, Days * Hours> everyHourOnce();

    std::array<quint8, Days * Hours> m_perHour = everyHourOnce();
};

} // namespace adsconsole
