#pragma once

#include "FirstPaintRun.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

/**
 * The starts of the programs a start-up benchmark compares, taken in rounds:
 * each round starts every program once, in the order they were added (the
 * baseline first), so a slow spell of the machine falls on all of them
 * alike instead of on one program's block of starts. A round is taken when
 * a benchmark asks for a start of its program and none is left over.
 */
class InterleavedStarts
{
public:
    using Start = std::function<FirstPaintRun()>;

    /**
     * Adds the program whose benchmark is named benchmarkName. It takes part
     * in the rounds when --benchmark_filter selects that name (so call this
     * after benchmark::Initialize), or once its benchmark asks for a start.
     */
    void add(const std::string &benchmarkName, Start start);

    /** The next start of the program of benchmarkName; not ok for a program never added. */
    FirstPaintRun next(const std::string &benchmarkName);

private:
    struct Program
    {
        std::string benchmarkName;
        Start start;
        bool inRounds;
        std::deque<FirstPaintRun> taken;
    };

    std::vector<Program> m_programs;
};
