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

GoalResults SimLabReader::CheckWork(const LabGoals &goals)
{
    GoalResults results;
    if (calledFromDBus() && !m_module.mayRead(message().service())) {
        sendErrorReply(QDBusError::AccessDenied,
                       QStringLiteral("Only a client of this simulation, or a reader it named, may check the work."));
        return results;
    }
    RunForCaller(*this, "CheckWork", [&] { results = m_module.workJudge().CheckWork(goals); });
    return results;
}

} // namespace vantrel
