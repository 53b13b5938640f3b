// Opening a site link's property sheet from the console's Properties command
// to its first painted window, and its "Change Schedule..." to the painted
// schedule grid, each against a plain dialog of the same size holding the
// same widgets (the sheet's General page under a tab; the schedule's grid,
// state buttons and button row). All run modally in the console's process,
// offscreen, and are closed as soon as they have painted.
#include "console/ConsoleCommand.h"
#include "console/ConsoleListView.h"
#include "console/StartupWindows.h"
#include "console/TMainForm.h"
#include "model/Directory.h"
#include "model/TADSSiteLink.h"
#include "platform/ClassicLook.h"
#include "sites/SiteLinkGeneralPage.h"
#include "sites/TSiteLInkLogonHours.h"
#include "sites/Tsitelinkdlg.h"
#include "widgets/HourSchedulePanel.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include "BenchmarkMain.h"
#include "PaintedDialog.h"

#include <benchmark/benchmark.h>

using namespace vantrel;
using namespace adsconsole;

namespace {

/** The console with the seeded site link selected in its list, so Properties acts on it. */
struct ConsoleWithLink
{
    ConsoleWithLink()
    {
        form.show();
        shown = QTest::qWaitForWindowExposed(&form);
        TBaseADSObject *sites = form.directory().Root()->Children.first()->Children.first();
        TBaseADSObject *ip = sites->Children.at(1)->Children.first();
        link = dynamic_cast<TADSSiteLink *>(ip->Children.first());
        form.selectNode(ip);
        form.listView()->selectObject(link);
        schedule = form.startupWindows().get<TSiteLInkLogonHours>();
    }
    void openProperties() { form.runCommand(ConsoleCommand::Properties); }

    TMainForm form;
    TADSSiteLink *link = nullptr;
    TSiteLInkLogonHours *schedule = nullptr;
    bool shown = false;
};

ConsoleWithLink *console = nullptr;
QSize sheetSize;
QSize scheduleSize;

/** The sheet's yardstick: its General page, loaded, under a tab, with OK and Cancel. */
void openPlainSheet()
{
    QDialog dialog(&console->form);
    auto *layout = new QVBoxLayout(&dialog);
    auto *tabs = new QTabWidget(&dialog);
    auto *page = new SiteLinkGeneralPage(*console->schedule);
    page->load(*console->link);
    tabs->addTab(page, QStringLiteral("General"));
    layout->addWidget(tabs);
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog));
    dialog.resize(sheetSize);
    dialog.exec();
}

/** The schedule's yardstick: the grid with its buttons, two state buttons and OK and Cancel. */
void openPlainSchedule()
{
    QDialog dialog(&console->form);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new HourSchedulePanel(&dialog));
    auto *states = new QHBoxLayout;
    states->addWidget(new QPushButton(QStringLiteral("&Replication Available"), &dialog));
    states->addWidget(new QPushButton(QStringLiteral("&Replication Not Available"), &dialog));
    layout->addLayout(states);
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog));
    dialog.resize(scheduleSize);
    dialog.exec();
}

void SiteLinkSheetToFirstPaint(benchmark::State &state)
{
    TimeOpenings(state, [] { console->openProperties(); });
}

void PlainSheetToFirstPaint(benchmark::State &state)
{
    TimeOpenings(state, openPlainSheet);
}

void ScheduleToFirstPaint(benchmark::State &state)
{
    // The sheet stays open; each turn presses its "Change Schedule...".
    Tsitelinkdlg sheet(*console->schedule, &console->form);
    sheet.setup(console->link);
    sheet.show();
    if (!QTest::qWaitForWindowExposed(&sheet)) {
        state.SkipWithError("the site link sheet did not show");
        return;
    }
    auto *change = sheet.findChild<QPushButton *>(QStringLiteral("btnSchedule"));
    TimeOpenings(state, [change] { change->click(); });
}

void PlainScheduleToFirstPaint(benchmark::State &state)
{
    TimeOpenings(state, openPlainSchedule);
}

} // namespace

BENCHMARK(PlainSheetToFirstPaint)->Name("OpenToFirstPaint/plain_dialog_general_page")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SiteLinkSheetToFirstPaint)->Name("OpenToFirstPaint/site_link_sheet")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlainScheduleToFirstPaint)->Name("OpenToFirstPaint/plain_dialog_schedule_widgets")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScheduleToFirstPaint)->Name("OpenToFirstPaint/change_schedule")->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ApplyClassicLook(application);
    ConsoleWithLink withLink;
    if (!withLink.shown || !withLink.link || !withLink.schedule)
        return 1;
    console = &withLink;
    // One opening of each first, so neither side pays the process's first-use costs; it also gives the sizes.
    SecondsToPaintedDialog([] { console->openProperties(); }, &sheetSize);
    SecondsToPaintedDialog([] { console->schedule->exec(); }, &scheduleSize);
    SecondsToPaintedDialog(openPlainSheet);
    SecondsToPaintedDialog(openPlainSchedule);
    return RunBenchmarks(argc, argv);
}
