/*
 * Keeps each added program's start function and hands out its starts in rounds: when the asking
 * program has none left over, every program taking part is started once in the order added, and
 * each start waits in its program's queue.
 */
#include "InterleavedStarts.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <regex>

namespace {

/** Whether the filter selects the benchmark, read as Google Benchmark reads it (a leading "-" negates). */
bool selected(const std::string &benchmarkName)
{
    std::string filter = benchmark::GetBenchmarkFilter();
    const bool negated = !filter.empty() && filter.front() == '-';
    if (negated)
        filter.erase(0, 1);
    if (filter.empty() || filter == "all")
        return !negated;
    // For example, the filter "-base" drops any name containing "base"; an empty filter or "all"
    // selects every name, or none when negated.
    return std::regex_search(benchmarkName, std::regex(filter, std::regex::extended)) != negated;
}

} // namespace

void InterleavedStarts::add(const std::string &benchmarkName, Start start)
{
    m_programs.push_back({benchmarkName, std::move(start), selected(benchmarkName), {}});
}

FirstPaintRun InterleavedStarts::next(const std::string &benchmarkName)
{
    const auto asking = std::find_if(m_programs.begin(), m_programs.end(),
                                     [&](const Program &program) { return program.benchmarkName == benchmarkName; });
    if (asking == m_programs.end())
        return {};
    // Its benchmark runs, whatever the filter was taken to mean.
    asking->inRounds = true;
    // Other programs' starts from this round are queued, not discarded, so each one serves that
    // program's next call.
    if (asking->taken.empty()) {
        for (Program &program : m_programs) {
            if (program.inRounds)
                program.taken.push_back(program.start());
        }
    }
    FirstPaintRun run = asking->taken.front();
    asking->taken.pop_front();
    return run;
}
