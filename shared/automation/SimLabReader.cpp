#include "automation/SimLabReader.h"

#include "automation/RunForCaller.h"
#include "automation/SimServerModule.h"
#include "automation/SimWorkJudge.h"
#include "SimLabReaderAdaptor.h"

namespace vantrel {

SimLabReader::SimLabReader(SimServerModule &module)
    : QObject(&module)
    , m_module(module)
{
    new SimLabReaderAdaptor(this);
}

SimLabReader::~SimLabReader() = default;

void SimLabReader::SetGoals(const LabGoals &goals)
{
    if (!callerMayRead())
        return;
    // Readers that may no longer read leave their goals behind here, not with every later reader.
    m_goalsOfReader.removeIf([this](const auto &entry) { return !m_module.mayRead(entry.key()); });
    m_goalsOfReader.insert(message().service(), goals);
}

GoalResults SimLabReader::CheckWork()
{
    if (!callerMayRead())
        return {};
    const auto goals = m_goalsOfReader.constFind(message().service());
    if (goals == m_goalsOfReader.cend()) {
        sendErrorReply(QLatin1String(NoGoalsError), QStringLiteral("Set the goals to check first."));
        return {};
    }
    GoalResults results;
    RunForCaller(*this, "CheckWork", [&] {
        results = m_module.workJudge().CheckWork(*goals);
        m_module.workJudge().WorkChecked();
    });
    return results;
}

bool SimLabReader::callerMayRead()
{
    if (!calledFromDBus())
        return false;
    if (m_module.mayRead(message().service()))
        return true;
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Only a client of this simulation, or a reader it named, may check the work."));
    return false;
}

} // namespace vantrel
