#pragma once

class QWidget;

/** Moves a window to the centre of its screen's available area. */
void MoveToScreenCentre(QWidget *window);
