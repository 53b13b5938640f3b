#pragma once

#include <QSize>

#include <functional>

/**
 * Runs open, which shows a modal dialog, and closes that dialog as soon as
 * it has painted. Returns the seconds from the call until the paint, or a
 * negative number when no dialog painted; size, when given, receives the
 * painted dialog's size.
 */
double SecondsToPaintedDialog(const std::function<void()> &open, QSize *size = nullptr);
