#pragma once

class QWidget;

namespace vantrel {

/** Moves a top-level window so that it stands in the middle of its screen's available area. */
void CentreOnScreen(QWidget *window);

} // namespace vantrel
