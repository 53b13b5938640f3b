#pragma once

class QApplication;

namespace vantrel {

/** Gives the application the simulated platform's look: the Windows style and its grey palette. */
void ApplyClassicLook(QApplication &application);

} // namespace vantrel
