#include "platform/CommandGuard.h"

#include <cstdio>
#include <exception>

namespace vantrel {

namespace {

std::function<void(const QString &)> &failureReport()
{
    static std::function<void(const QString &)> report;
    return report;
}

void reportInstalled(const QString &text)
{
    if (failureReport())
        failureReport()(text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

bool RunGuarded(const std::function<void()> &command)
{
    return RunGuarded(command, &reportInstalled);
}

bool RunGuarded(const std::function<void()> &command, const std::function<void(const QString &)> &report)
{
    try {
        command();
        return true;
    } catch (const std::exception &failure) {
        report(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        report(QStringLiteral("An unexpected error occurred."));
    }
    return false;
}

void SetFailureReport(std::function<void(const QString &)> report)
{
    failureReport() = std::move(report);
}

} // namespace vantrel
