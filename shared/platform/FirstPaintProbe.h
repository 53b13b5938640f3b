#pragma once

#include <ctime>
#include <functional>

class QWidget;

namespace vantrel {

/**
 * Runs action once, as soon as the window has painted next (after the paint
 * is done): its first paint, for a window not shown yet.
 */
void AfterFirstPaint(QWidget *window, std::function<void()> action);

/**
 * A measuring aid for the start-up benchmark. When the environment variable
 * VANTREL_FIRST_PAINT is set, the first time the window has painted, a line
 * "first-paint <nanoseconds>" (CLOCK_MONOTONIC) goes to standard output; when
 * its value is "quit" the program then ends, once the work queued behind the
 * paint is done. Without the variable nothing happens.
 */
void ReportFirstPaintIfAsked(QWidget *window);

/** VANTREL_FIRST_PAINT is set: the program is being measured. */
bool FirstPaintAsked();
/**
 * Writes the first-paint line now (and ends the program when asked), for a
 * program whose start is done only when more than one window is ready.
 */
void ReportFirstPaint();

/** CLOCK_MONOTONIC in nanoseconds: the clock of the first-paint line, for the benchmarks that read it. */
inline long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace vantrel
