#pragma once

#include <functional>

class QWidget;

/** Runs action once, as soon as the window has painted for the first time (after the paint is done). */
void AfterFirstPaint(QWidget *window, std::function<void()> action);

/**
 * A measuring aid for the start-up benchmark. When the environment variable
 * VANTREL_FIRST_PAINT is set, the first time the window has painted, a line
 * "first-paint <nanoseconds>" (CLOCK_MONOTONIC) goes to standard output; when
 * its value is "quit" the program then ends, once the work queued behind the
 * paint is done. Without the variable nothing happens.
 */
void ReportFirstPaintIfAsked(QWidget *window);
