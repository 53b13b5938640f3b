#include "automation/LabWorkTypes.h"

#include <QDBusMetaType>

QDBusArgument &operator<<(QDBusArgument &argument, const vantrel::LabGoal &goal)
{
    argument.beginStructure();
    argument << vantrel::LabGoal::kindName(goal.kind) << goal.path << goal.className << goal.field << goal.value;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, vantrel::LabGoal &goal)
{
    QString kind;
    argument.beginStructure();
    argument >> kind >> goal.path >> goal.className >> goal.field >> goal.value;
    argument.endStructure();
    // An unknown kind checks for nothing that exists: it fails with its reason rather than passing as another kind.
    goal.kind = vantrel::LabGoal::kindNamed(kind).value_or(vantrel::LabGoal::Kind::Exists);
    if (!vantrel::LabGoal::kindNamed(kind))
        goal.className = QStringLiteral("(unknown goal kind %1)").arg(kind);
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
    qDBusRegisterMetaType<LabGoal>();
    qDBusRegisterMetaType<GoalResult>();
    qDBusRegisterMetaType<LabGoals>();
    qDBusRegisterMetaType<GoalResults>();
}

} // namespace vantrel
