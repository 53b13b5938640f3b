#pragma once

class QWidget;

/**
 * A measuring aid for the start-up benchmark. When the environment variable
 * VANTREL_FIRST_PAINT is set, the first time the window has painted, a line
 * "first-paint <nanoseconds>" (CLOCK_MONOTONIC) goes to standard output; when
 * its value is "quit" the program then ends. Without the variable nothing
 * happens.
 */
void ReportFirstPaintIfAsked(QWidget *window);
