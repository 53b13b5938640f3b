#pragma once

class SimServerModule;
class TMainForm;

/**
 * Ties the desktop window to its automation server: while a client holds
 * the desktop its close attempts are refused and "Vantrel Manager >>"
 * raises `ShowExercise`; `BringToFront` brings the desktop forward.
 */
void ServeDesktop(SimServerModule &automation, TMainForm &form);
