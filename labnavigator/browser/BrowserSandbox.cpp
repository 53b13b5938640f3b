#include "browser/BrowserSandbox.h"

#include <QtGlobal>

#include <unistd.h>

namespace labnavigator {

bool BrowserSandboxRefused(uid_t effectiveUser)
{
    return effectiveUser == 0;
}

void TurnBrowserSandboxOffForRoot()
{
    if (BrowserSandboxRefused(geteuid()))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace labnavigator
