#pragma once

#include "automation/LabWorkTypes.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <functional>
#include <optional>

namespace vantrel {

class SimGoalBook;

/**
 * What the lab reader on the bus (SimLabReader) shares with the book of
 * goals on the main thread (SimGoalBook): each reader's results as judged
 * when the main thread last went idle, and the way to hand the book a call.
 * The results are fresh while nothing has run on the main thread since they
 * were judged (MainThreadActivity) and no call has been handed over since.
 * Any thread.
 */
class SimLabReadings
{
    Q_DISABLE_COPY_MOVE(SimLabReadings)
public:
    using Results = QHash<QString, GoalResults>;

    SimLabReadings() = default;

    /** The book that answers what cannot be answered here; nullptr once it has gone. */
    void setBook(SimGoalBook *book);
    /** Each permitted reader's results, judged at the main thread's activity mark. */
    void publish(quint64 mark, Results results);
    /** reader's results, while they are fresh. */
    std::optional<GoalResults> freshResults(const QString &reader) const;
    /**
     * Has the book run call on the main thread; false when there is no book.
     * What was published is stale from now on: the call may change it, and a
     * check sent after it must not overtake it.
     */
    bool handToBook(std::function<void(SimGoalBook &)> call);

private:
    mutable QMutex m_lock;
    SimGoalBook *m_book = nullptr;
    std::optional<quint64> m_mark;
    Results m_results;
};

} // namespace vantrel
