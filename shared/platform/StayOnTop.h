#pragma once

namespace vantrel {

/**
 * Puts the program's visible stay-on-top windows back above other windows,
 * in the order the program made them, so that instructions the learner
 * follows stay in view after another window came up.
 */
void RaiseStayOnTopWindows();

} // namespace vantrel
