#include "automation/SimStartMode.h"

namespace vantrel {

namespace {

bool hasSwitch(const QStringList &arguments, QLatin1String name)
{
    for (const QString &argument : arguments) {
        if (argument.size() > 1 && (argument[0] == u'/' || argument[0] == u'-')
            && QStringView(argument).mid(1).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

SimStartMode SimStartModeFromArguments(const QStringList &arguments)
{
    if (hasSwitch(arguments, QLatin1String("UNREGSERVER")))
        return SimStartMode::Unregister;
    if (hasSwitch(arguments, QLatin1String("REGSERVER")))
        return SimStartMode::Register;
    if (hasSwitch(arguments, QLatin1String("AUTOMATION")) || hasSwitch(arguments, QLatin1String("EMBEDDING")))
        return SimStartMode::Automation;
    return SimStartMode::Interactive;
}

SimStartMode SimStartModeFromArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return SimStartModeFromArguments(arguments);
}

} // namespace vantrel
