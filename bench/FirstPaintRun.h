#pragma once

#include <string>
#include <vector>

/** One start of a program measured from outside, up to the first-paint line it prints. */
struct FirstPaintRun
{
    /** Seconds from spawning the program to its first painted window. */
    double seconds = 0;
    /** The program's peak resident memory in kilobytes. */
    long peakKb = 0;
    /** False when it could not start, printed no first-paint line or failed. */
    bool ok = false;
};

/**
 * This process's environment with every variable whose "NAME=" is in
 * replaced taken out and the assignments in added put in, for a child.
 */
std::vector<std::string> EnvironmentWith(const std::vector<std::string> &replaced, const std::vector<std::string> &added);

/**
 * Starts arguments[0] with the environment (which should set
 * VANTREL_FIRST_PAINT=quit), reads its first-paint line and waits for it to end.
 */
FirstPaintRun RunToFirstPaint(const std::vector<std::string> &arguments, std::vector<std::string> environment);
