#include "automation/SimLabReadings.h"

#include "automation/SimGoalBook.h"
#include "platform/MainThreadActivity.h"

namespace vantrel {

void SimLabReadings::setBook(SimGoalBook *book)
{
    const QMutexLocker locker(&m_lock);
    m_book = book;
    m_mark.reset();
    m_results.clear();
}

void SimLabReadings::publish(quint64 mark, Results results)
{
    const QMutexLocker locker(&m_lock);
    m_mark = mark;
    m_results = std::move(results);
}

std::optional<GoalResults> SimLabReadings::freshResults(const QString &reader) const
{
    const QMutexLocker locker(&m_lock);
    if (m_mark != MainThreadActivity::mark())
        return std::nullopt;
    const auto results = m_results.constFind(reader);
    if (results == m_results.cend())
        return std::nullopt;
    return *results;
}

bool SimLabReadings::handToBook(std::function<void(SimGoalBook &)> call)
{
    const QMutexLocker locker(&m_lock);
    m_mark.reset();
    if (!m_book)
        return false;
    // Posted under the lock, so the book is not destroyed meanwhile; a call it has not run yet dies with it.
    QMetaObject::invokeMethod(m_book, [book = m_book, call = std::move(call)] { call(*book); }, Qt::QueuedConnection);
    return true;
}

} // namespace vantrel
