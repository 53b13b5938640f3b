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

class QString;
class QWidget;

namespace benchmark {
class State;
}

/**
 * The sheets' yardstick: shows modally a plain dialog of size over parent,
 * holding page (already loaded) under one tab captioned caption, and the
 * three buttons of a sheet.
 */
void OpenPlainSheet(QWidget *parent, QSize size, QWidget *page, const QString &caption);

/** Times open to its painted dialog in each iteration of state; an error when no dialog paints. */
void TimeOpenings(benchmark::State &state, const std::function<void()> &open);
