#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

/** Runs the benchmarks the command line names; 1 when it holds an argument the library does not know. */
inline int RunBenchmarks(int argc, char **argv)
{
    // A learner's data folder of the run's own, for this program and those it starts: no
    // benchmark reads another's notes, or a real learner's.
    const QTemporaryDir learnerData;
    qputenv("XDG_DATA_HOME", QFile::encodeName(learnerData.path()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
