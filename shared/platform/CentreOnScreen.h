#pragma once

class QWidget;

namespace vantrel {

/** Moves a top-level window so that it stands in the middle of its screen's available area. */
void CentreOnScreen(QWidget *window);

/**
 * From now on centres the window on its screen every time the program shows
 * it (not when the window system merely restores it). The one way a dialog
 * opens centred: call it once, in the constructor; calling it again changes
 * nothing.
 */
void CentreWhenShown(QWidget *window);

} // namespace vantrel
