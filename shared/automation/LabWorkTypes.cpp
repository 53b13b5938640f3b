#include "automation/LabWorkTypes.h"

#include <QDBusMetaType>

QDBusArgument &operator<<(QDBusArgument &argument, const vantrel::LabGoal &goal)
{
    argument.beginStructure();
    const bool unknown = goal.kind == vantrel::LabGoal::Kind::Unknown;
    argument << (unknown ? goal.field : vantrel::LabGoal::kindName(goal.kind)) << goal.path << goal.className
             << (unknown ? QString() : goal.field) << goal.value;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, vantrel::LabGoal &goal)
{
    QString kind;
    argument.beginStructure();
    argument >> kind >> goal.path >> goal.className >> goal.field >> goal.value;
    argument.endStructure();
    // A kind this program does not know fails with its reason rather than passing as another kind.
    if (const std::optional<vantrel::LabGoal::Kind> known = vantrel::LabGoal::kindNamed(kind)) {
        goal.kind = *known;
    } else {
        goal.kind = vantrel::LabGoal::Kind::Unknown;
        goal.field = kind;
    }
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const vantrel::GoalResult &result)
{
    argument.beginStructure();
    argument << result.passed << result.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, vantrel::GoalResult &result)
{
    argument.beginStructure();
    argument >> result.passed >> result.text;
    argument.endStructure();
    return argument;
}

namespace vantrel {

void RegisterLabWorkTypes()
{
    // Once per process: a check calls this every time, and registering takes the bus's global locks.
    static const bool registered = [] {
        qDBusRegisterMetaType<LabGoal>();
        qDBusRegisterMetaType<GoalResult>();
        qDBusRegisterMetaType<LabGoals>();
        qDBusRegisterMetaType<GoalResults>();
        // The generated adaptor's slots name the lists as the XML does: the bus finds them by those names.
        qRegisterMetaType<LabGoals>("vantrel::LabGoals");
        qRegisterMetaType<GoalResults>("vantrel::GoalResults");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace vantrel
