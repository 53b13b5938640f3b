// Saving and reading a lab's directory of 10,000 objects (the seeded
// directory and subnets under Subnets) in the learner's data folder, as the
// console does at a check, at the end of the simulation and when a lab opens.
// Goal: each under 50 ms.
#include "model/Directory.h"
#include "model/DirectorySeeder.h"
#include "model/GoalEvaluator.h"
#include "model/ObjectPath.h"
#include "model/SavedLab.h"
#include "model/TADSSite.h"
#include "model/TADSSubnet.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace adsconsole;

namespace {

constexpr int Objects = 10000;

/** The seeded directory filled up to Objects with subnets of a learner's site. */
void fill(Directory &directory)
{
    SeedDirectory(directory, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    TBaseADSObject *sites = ObjectAtPath(directory.Root(), u"Active Directory Sites and Services/Sites");
    TBaseADSObject *subnets = ObjectAtPath(directory.Root(), u"Active Directory Sites and Services/Sites/Subnets");
    auto *site = directory.AddChild(sites, std::make_unique<TADSSite>());
    site->SetName(QStringLiteral("Lyon"));
    for (int i = int(directory.OwnedCount()); i < Objects; ++i) {
        auto *subnet = directory.AddChild(subnets, std::make_unique<TADSSubnet>());
        subnet->SetName(QStringLiteral("10.%1.%2.0/24").arg(i / 256).arg(i % 256));
        subnet->Address = QStringLiteral("10.%1.%2.0").arg(i / 256).arg(i % 256);
        subnet->Site = site;
    }
}

void SaveLab(benchmark::State &state)
{
    Directory directory;
    fill(directory);
    const SavedLab saved(QStringLiteral("bench"));
    for (auto _ : state) {
        QString error;
        if (!saved.save(directory, &error))
            state.SkipWithError(qPrintable(error));
    }
    state.counters["objects"] = double(directory.OwnedCount());
    state.counters["file_kb"] = double(QFileInfo(saved.filePath()).size()) / 1024;
}

/**
 * A course lab's directory as the learner's input saves it a second later:
 * the seeded directory with a few objects of theirs, written to the disk.
 * Goal: under one frame (16 ms), so it never holds the learner's next input.
 */
void SaveCourseLab(benchmark::State &state)
{
    Directory directory;
    SeedDirectory(directory, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    TBaseADSObject *sites = ObjectAtPath(directory.Root(), u"Active Directory Sites and Services/Sites");
    for (const char *name : {"Lyon", "Paris"})
        directory.AddChild(sites, std::make_unique<TADSSite>())->SetName(QString::fromLatin1(name));
    const SavedLab saved(QStringLiteral("course"));
    for (auto _ : state) {
        QString error;
        if (!saved.save(directory, &error))
            state.SkipWithError(qPrintable(error));
    }
    state.counters["objects"] = double(directory.OwnedCount());
}

void ReadLab(benchmark::State &state)
{
    {
        Directory directory;
        fill(directory);
        SavedLab(QStringLiteral("bench")).save(directory, nullptr);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto directory = std::make_unique<Directory>();
        state.ResumeTiming();
        if (SavedLab(QStringLiteral("bench")).restore(*directory, nullptr) != SavedLab::Outcome::Restored)
            state.SkipWithError("The saved lab did not read back");
        state.PauseTiming();
        directory.reset();
        state.ResumeTiming();
    }
}

void JudgeTwentyGoals(benchmark::State &state)
{
    Directory directory;
    fill(directory);
    const QString sites = QStringLiteral("Active Directory Sites and Services/Sites");
    vantrel::LabGoals goals;
    for (int i = 0; i < 20; ++i) {
        const int n = 9000 + i * 40;
        const QString subnet = sites + QStringLiteral("/Subnets/10.%1.%2.0/24").arg(n / 256).arg(n % 256);
        const vantrel::LabGoal::Kind kinds[] = {vantrel::LabGoal::Kind::Exists, vantrel::LabGoal::Kind::Field};
        goals.append({kinds[i % 2], subnet, i % 2 ? QString() : QStringLiteral("TADSSubnet"), i % 2 ? QStringLiteral("Site") : QString(),
                      QStringLiteral("Lyon")});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(GoalEvaluator(directory).judge(goals));
}

} // namespace

BENCHMARK(JudgeTwentyGoals)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLab)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(SaveCourseLab)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(ReadLab)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

int main(int argc, char **argv)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
