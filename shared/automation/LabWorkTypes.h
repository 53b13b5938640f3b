#pragma once

#include "platform/LabGoal.h"

#include <QDBusArgument>
#include <QMetaType>

/**
 * The lab work interface's values on the bus: a goal as (kind, path,
 * class, field, value), a result as (passed, text). The kind travels by
 * name, so a kind the receiver does not know is a failed goal there, not
 * another kind.
 */
QDBusArgument &operator<<(QDBusArgument &argument, const vantrel::LabGoal &goal);
const QDBusArgument &operator>>(const QDBusArgument &argument, vantrel::LabGoal &goal);
QDBusArgument &operator<<(QDBusArgument &argument, const vantrel::GoalResult &result);
const QDBusArgument &operator>>(const QDBusArgument &argument, vantrel::GoalResult &result);

namespace vantrel {

/** Makes the values known to the bus; call before the first call that carries them. */
void RegisterLabWorkTypes();

/** The error a server answers CheckWork with when no simulation runs that could judge the goals. */
inline constexpr char NotRunningError[] = "com.marrowind.Sim.Error.NotRunning";
/** The error the lab reader answers CheckWork with when the caller has not set its goals there. */
inline constexpr char NoGoalsError[] = "com.marrowind.Sim.Error.NoGoals";

} // namespace vantrel

Q_DECLARE_METATYPE(vantrel::LabGoal)
Q_DECLARE_METATYPE(vantrel::GoalResult)
