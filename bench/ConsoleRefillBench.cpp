// Refilling the console's tree and list after a command, with 10,000
// learner-made objects under the selected container: plain objects (list
// items only) and organizational units (a tree node and a list item each),
// and in Users and Computers, which sorts them by name, users made in the
// reverse of that order.
// The time includes painting the window afterwards. The list shows the
// report style (the start style) or the list style, which lays out every item.
#include "console/ConsoleListModel.h"
#include "console/ConsoleListView.h"
#include "console/TMainForm.h"
#include "model/Directory.h"
#include "model/ObjectPath.h"
#include "model/TADSGroup.h"
#include "model/TADSOrgUnit.h"
#include "model/TADSUser.h"
#include "platform/ClassicLook.h"

#include <QApplication>
#include <QTest>

#include "BenchmarkMain.h"

#include <benchmark/benchmark.h>

using namespace vantrel;
using namespace adsconsole;

namespace {

constexpr int Objects = 10000;

TBaseADSObject *sitesContainer(Directory &directory)
{
    return directory.Root()->Children.first()->Children.first();
}

template<class T, ConsoleCommand Style>
void RefillAfterCommand(benchmark::State &state)
{
    TMainForm form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window did not show");
        return;
    }
    Directory &directory = form.directory();
    TBaseADSObject *sites = sitesContainer(directory);
    for (int i = 0; i < Objects; ++i) {
        auto object = std::make_unique<T>();
        object->SetName(QStringLiteral("Learner object %1").arg(i));
        object->CanModify = true;
        directory.AddChild(sites, std::move(object));
    }
    form.fillTree(true);
    form.selectNode(sites);
    form.setViewStyle(Style);
    form.repaint();
    for (auto _ : state) {
        form.fillTree(true);
        form.repaint();
    }
    state.counters["list_items"] = double(form.listView()->model()->rowCount());
}

void RefillUsersAndComputers(benchmark::State &state)
{
    TMainForm sites;
    TMainForm form(sites.directory(), ConsoleView::UsersAndComputers);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window did not show");
        return;
    }
    Directory &directory = form.directory();
    TBaseADSObject *users = ObjectAtPath(directory.Root(), QStringLiteral("Active Directory Users and Computers/quendal.local/Users"));
    for (int i = Objects; i > 0; --i) {
        auto user = std::make_unique<TADSUser>();
        user->SetName(QStringLiteral("Learner %1").arg(i, 5, 10, QLatin1Char('0')));
        user->CanModify = true;
        directory.AddChild(users, std::move(user));
    }
    form.fillTree(true);
    form.selectNode(users);
    form.repaint();
    for (auto _ : state) {
        form.fillTree(true);
        form.repaint();
    }
    state.counters["list_items"] = double(form.listView()->model()->rowCount());
}

} // namespace

BENCHMARK(RefillUsersAndComputers)->Name("RefillAfterCommand/10000_users/users_and_computers")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(RefillAfterCommand, TADSGroup, ConsoleCommand::Detail)
    ->Name("RefillAfterCommand/10000_groups/detail")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(RefillAfterCommand, TADSOrgUnit, ConsoleCommand::Detail)
    ->Name("RefillAfterCommand/10000_units/detail")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(RefillAfterCommand, TADSGroup, ConsoleCommand::List)
    ->Name("RefillAfterCommand/10000_groups/list")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(RefillAfterCommand, TADSGroup, ConsoleCommand::LargeIcons)
    ->Name("RefillAfterCommand/10000_groups/large_icons")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ApplyClassicLook(application);
    return RunBenchmarks(argc, argv);
}
