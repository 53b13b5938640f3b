#pragma once

#include <sys/types.h>

namespace labnavigator {

/**
 * Whether the browser engine must run without its sandbox for this effective
 * user: the engine refuses to start for root with its sandbox on, and would
 * end the program at the first page it shows.
 */
bool BrowserSandboxRefused(uid_t effectiveUser);

/**
 * Turns the browser engine's sandbox off when this process runs as root, through
 * the engine's own environment switch (QTWEBENGINE_DISABLE_SANDBOX=1), so the
 * program started directly by root shows its pages as it does under the run
 * command. Call it first thing in main: before the engine starts and before any
 * thread reads the environment.
 */
void TurnBrowserSandboxOffForRoot();

} // namespace labnavigator
