#include "automation/SimLabReader.h"

#include "automation/SimGoalBook.h"
#include "automation/SimLabReadings.h"
#include "SimLabReaderAdaptor.h"

namespace vantrel {

SimLabReader::SimLabReader(std::shared_ptr<SimLabReadings> readings)
    : m_readings(std::move(readings))
{
    new SimLabReaderAdaptor(this);
}

SimLabReader::~SimLabReader()
{
    // The connection waits for its own thread to hear of a destroyed object: on that thread, it would wait forever.
    disconnect(this, &QObject::destroyed, nullptr, nullptr);
}

void SimLabReader::SetGoals(const LabGoals &goals)
{
    handToBook([goals](SimGoalBook &book, const QDBusMessage &call, const QDBusConnection &bus) { book.setGoals(call, bus, goals); });
}

GoalResults SimLabReader::CheckWork()
{
    if (!calledFromDBus())
        return {};
    if (std::optional<GoalResults> results = m_readings->freshResults(message().service())) {
        m_readings->handToBook([](SimGoalBook &book) { book.workChecked(); });
        return *results;
    }
    handToBook([](SimGoalBook &book, const QDBusMessage &call, const QDBusConnection &bus) { book.checkWork(call, bus); });
    return {};
}

void SimLabReader::handToBook(Answer answer)
{
    if (!calledFromDBus())
        return;
    setDelayedReply(true);
    const QDBusMessage call = message();
    const QDBusConnection bus = connection();
    if (!m_readings->handToBook([answer = std::move(answer), call, bus](SimGoalBook &book) { answer(book, call, bus); }))
        sendErrorReply(QDBusError::Failed, QStringLiteral("The simulation is ending."));
}

} // namespace vantrel
