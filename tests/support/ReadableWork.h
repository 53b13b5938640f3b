#pragma once

#include "automation/SimError.h"
#include "automation/SimWorkChecker.h"

#include <QTest>

namespace vantrel {

/**
 * Waits until this peer may check the work of the running program of the
 * class: a tool opened from the desktop's Start menu is on the bus a moment
 * before the desktop has named this peer its reader.
 */
inline bool WaitUntilWorkReadable(const SimClassInfo &classInfo, int timeoutMs = 30000)
{
    SimWorkChecker checker(classInfo);
    return QTest::qWaitFor(
        [&checker] {
            try {
                checker.check();
                return true;
            } catch (const SimError &) {
                return false;
            }
        },
        timeoutMs);
}

} // namespace vantrel
