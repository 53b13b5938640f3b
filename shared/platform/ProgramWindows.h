#pragma once

namespace vantrel {

/** The program's windows as one: brought to the front, and its stay-on-top windows kept on top. */
namespace ProgramWindows {

/** Brings the program to the foreground: its active (or modal) window raised and activated. */
void BringToFront();

/** Puts every visible stay-on-top window of the program back above the other windows. */
void RestoreTopMosts();

/**
 * From now on, whenever the program loses activation, its stay-on-top
 * windows are put back on top, so that they stay above the windows of other
 * programs (a simulated desktop among them). Calling it again changes nothing.
 */
void KeepTopMostsOnDeactivation();

} // namespace ProgramWindows

} // namespace vantrel
