// Directory model costs: seeding, and the whole-tree lookups every window
// uses, on the seeded directory and on directories grown to 10,000 and
// 100,000 objects. Lookups walk the tree, so their cost must grow linearly.
#include "model/ClassFilter.h"
#include "model/Directory.h"
#include "model/DirectorySeeder.h"
#include "model/TADSGenericContainer.h"
#include "model/TADSOrgUnit.h"
#include "model/TADSUser.h"
#include "platform/SettingsStore.h"

#include <benchmark/benchmark.h>

using namespace vantrel;
using namespace adsconsole;

namespace {

const SeedPasswords passwords{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};

/** The seeded directory grown to about `total` objects: units of 100 users each under the first domain's Users. */
std::unique_ptr<Directory> grownDirectory(int total, QString &lastId, QString &lastName)
{
    auto directory = std::make_unique<Directory>();
    SeedDirectory(*directory, passwords);
    TBaseADSObject *users = directory->FindById(directory->FindIdByName(QStringLiteral("Users")))->Parent;
    TBaseADSObject *unit = nullptr;
    for (int i = int(directory->OwnedCount()); i < total; ++i) {
        if (!unit || unit->Children.size() == 100)
            unit = directory->AddChild(users, std::make_unique<TADSOrgUnit>());
        auto *user = directory->AddChild(unit, std::make_unique<TADSUser>());
        user->SetName(QStringLiteral("Learner %1").arg(i));
        lastId = user->Id;
        lastName = user->Name;
    }
    return directory;
}

void Seeding(benchmark::State &state)
{
    for (auto _ : state) {
        Directory directory;
        SeedDirectory(directory, passwords);
        benchmark::DoNotOptimize(directory.Root());
    }
}
BENCHMARK(Seeding)->Unit(benchmark::kMicrosecond);

// The searched-for object is the last in pre-order: the worst case.
void FindById(benchmark::State &state)
{
    QString id, name;
    auto directory = grownDirectory(int(state.range(0)), id, name);
    for (auto _ : state)
        benchmark::DoNotOptimize(directory->FindById(id));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(FindById)->Arg(86)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void FindIdByName(benchmark::State &state)
{
    QString id, name;
    auto directory = grownDirectory(int(state.range(0)), id, name);
    if (name.isEmpty())
        name = QStringLiteral("nobody at all");
    for (auto _ : state)
        benchmark::DoNotOptimize(directory->FindIdByName(name));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(FindIdByName)->Arg(86)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void CollectByClass(benchmark::State &state)
{
    QString id, name;
    auto directory = grownDirectory(int(state.range(0)), id, name);
    for (auto _ : state) {
        QList<TBaseADSObject *> found;
        CollectByClass(directory->Root(), found, ClassFilter::UsersAndGroups);
        benchmark::DoNotOptimize(found.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(CollectByClass)->Arg(86)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
