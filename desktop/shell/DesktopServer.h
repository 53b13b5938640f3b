#pragma once

namespace vantrel { class SimServerModule; }

namespace desktop {

class TMainForm;

/**
 * Ties the desktop window to its automation server: while a client holds
 * the desktop its close attempts are refused and "Vantrel Manager >>"
 * raises `ShowExercise`; `BringToFront` brings the desktop forward.
 */
void ServeDesktop(vantrel::SimServerModule &automation, TMainForm &form);

} // namespace desktop
