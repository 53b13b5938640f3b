// The lab window with real widgets: loading labs of every kind from their
// records, the challenge page, the text size and its stored value, a "shell"
// lab that starts a real program, the first start's move, Reset Lab without a
// simulation, the menu's setting items, and the main window opening it. The
// desktop itself is started in test_lab_to_desktop.
#include "support/NavigatorFixture.h"

#include "browser/BrowserPane.h"
#include "browserapi/BrowserView.h"
#include "pages/PageAddress.h"
#include "catalog/TCourse.h"
#include "labwindow/LabPractice.h"
#include "labwindow/TLabNavForm.h"
#include "mainwindow/TMainForm.h"
#include "support/ScriptedAnswerer.h"
#include "platform/LearnerData.h"
#include "platform/Settings.h"
#include "platform/SettingsStore.h"
#include "notes/NotesStore.h"
#include "report/TProgressDlg.h"
#include "solution/TSolutionDlg.h"
#include "support/ModalSteps.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace labnavigator;

namespace {

// Eight labs in one topic, each one case the tests need. "sim" has a demonstration. "simcaps"
// writes its start in capitals and has its exercise page outside labs/sites. "nostart" and
// "oddnostart" have no start. "shell" passes its parameters with quotes, a semicolon, a command
// substitution and a redirection. "movie" is a director lab. "odd" is an unknown kind. "elsewhere"
// starts a program other than the desktop. The main-window test relies on the topic order: index 0
// is sim, 1 is simcaps and 3 is shell.
const QByteArray LabCatalogue = R"(<?xml version="1.0" encoding="UTF-8"?>
<vantrel>
  <courses>
    <course><title>Sites</title><information>i</information>
      <topic><title>Creating Sites</title>
        <lab id="sim"/><lab id="simcaps"/><lab id="nostart"/><lab id="shell"/><lab id="movie"/><lab id="odd"/><lab id="oddnostart"/><lab id="elsewhere"/>
      </topic>
    </course>
  </courses>
  <resources>
    <resource id="sim"><title>Sim</title><href>labs/sites/newsite.htm</href><simref type="simulation"><start>sims/desktop.exe</start></simref>
      <solref><resource>demo.vmovie</resource></solref></resource>
    <resource id="simcaps"><title>Caps</title><href>labs/other.htm</href><simref type="simulation"><start>SIMS/DESKTOP.EXE</start></simref></resource>
    <resource id="nostart"><title>No start</title><href>labs/sites/newsite.htm</href><simref type="simulation"/></resource>
    <resource id="shell"><title>Shell</title><href>labs/sites/newsite.htm</href>
      <simref type="shell" filename="recorder" params="&quot;two words&quot; semi;colon $(touch pwned) &gt;redirected" directory="%appdir%work"/></resource>
    <resource id="movie"><title>Movie</title><href>labs/sites/newsite.htm</href><simref type="director"><start>movie.dcr</start></simref></resource>
    <resource id="odd"><title>Odd</title><href>odd.htm</href><simref type="other"><start>sims/desktop.exe</start></simref></resource>
    <resource id="elsewhere"><title>Elsewhere</title><href>labs/sites/newsite.htm</href><simref type="simulation"><start>sims/other.exe</start></simref></resource>
    <resource id="oddnostart"><title>Odd, no start</title><href>odd.htm</href><simref type="other"/></resource>
  </resources>
</vantrel>
)";

/** A lab window over its own program folder; the records are those of the fixture's catalogue. */
struct LabWindow
{
    // The order matters: the records must be loaded before the catalogue file is removed, and the
    // solution dialog must exist before the form, which is handed a raw pointer to it.
    LabWindow()
    {
        fixture.writeCatalogue(LabCatalogue);
        // The window works from the records alone: the file is gone once they are read.
        if (!fixture.loadCatalogue() || !QFile::remove(fixture.catalogueFile()))
            qFatal("the lab window's catalogue did not load");
        // An empty but valid notes file gives the start, check and reset marks somewhere to be
        // written; unloadableNotesKeepStartCaption overwrites it with broken content.
        fixture.writeNotes(NavigatorFixture::emptyNotes());
        // The goals folder is written in capitals while GoalsPage reports "goals\\Gnewsite.htm",
        // so challenge mode only finds the page if the lookup ignores case.
        QDir(fixture.appDir()).mkpath(QStringLiteral("labs/sites/GOALS"));
        // The shell lab's directory "%appdir%work" resolves to this folder, where the tests place
        // the program the lab runs.
        QDir(fixture.appDir()).mkpath(QStringLiteral("work"));
        fixture.write(QStringLiteral("labs/sites/newsite.htm"), "<html><title>Exercise</title></html>");
        fixture.write(QStringLiteral("labs/sites/GOALS/gnewsite.htm"), "<html><title>Goals</title></html>");
        // These titles come back as "Subject: Sites" and "Topic: Creating Sites" in Label2 and
        // Label3.
        course.Title = QStringLiteral("Sites");
        topic.Title = QStringLiteral("Creating Sites");
        QDir(fixture.appDir()).mkpath(QStringLiteral("RESOURCES/SHOCKED"));
        // The template's SRC value is empty; after a demonstration or guided simulation starts,
        // the fixture's solution page carries the movie's name in that value.
        fixture.write(QStringLiteral("RESOURCES/SHOCKED/SOLUTIONTEMPLATE.HTM"),
                      "<html><title>Movie</title><object><param name=\"SRC\" value=\"\"></object></html>\r\n");
        // Placeholder files stand for the movies named by sim's solref and by movie's start, so
        // both can be found in RESOURCES/SHOCKED.
        fixture.write(QStringLiteral("RESOURCES/SHOCKED/demo.vmovie"), "{}");
        fixture.write(QStringLiteral("RESOURCES/SHOCKED/movie.dcr"), "{}");
        solution = std::make_unique<TSolutionDlg>(fixture.appDir());
        // The form gets its own SettingsStore over settings.ini, a nullptr, the solution dialog
        // and a callback that counts each refresh request; tests compare that count after starts,
        // resets and demonstrations.
        form = std::make_unique<TLabNavForm>(LabWindowContext{fixture.appDir(), settings(), nullptr, solution.get(), [this] { ++refreshes; }});
    }
    // Each call opens a fresh store over the same file, so a value written here before LoadLab, or
    // read after the window closes, has passed through the file rather than through the form's
    // copy.
    vantrel::SettingsStore settings() const { return vantrel::SettingsStore(fixture.path(QStringLiteral("settings.ini"))); }
    // Course and topic are members, so the pointers LoadLab receives stay valid for the whole life
    // of the window.
    void load(const QString &id) { form->LoadLab(&course, &topic, fixture.labRecord(id)); }
    template <typename T>
    T *child(const char *name) const { return form->findChild<T *>(QString::fromLatin1(name)); }
    QPushButton *simBut() const { return child<QPushButton>("SimBut"); }
    QPushButton *goalBut() const { return child<QPushButton>("GoalBut"); }
    // Matches the full text, ampersands included, and returns the first match or nullptr; the
    // setup items sit under "Simulation Setup" rather than in the top-level list, so submenus must
    // be searched too.
    QAction *menuItem(const QString &text) const
    {
        QList<QMenu *> menus{form->popupMenu()};
        // findChildren is recursive, so submenus nested at any depth are included after the
        // top-level menu.
        menus += form->popupMenu()->findChildren<QMenu *>();
        for (QMenu *menu : menus)
            for (QAction *action : menu->actions())
                if (action->text() == text)
                    return action;
        return nullptr;
    }

    // Records every message box shown as its text and kind; setNextAnswer scripts the reply.
    // Declared first, it is built before the form and destroyed after it, so it exists for the
    // form's whole life.
    vantrel::ScriptedAnswerer answers;
    NavigatorFixture fixture;
    TCourse course;
    TTopic topic;
    int refreshes = 0;
    // Members are destroyed in reverse order, so the form, which holds solution.get(), goes before
    // the dialog it points to.
    std::unique_ptr<TSolutionDlg> solution;
    std::unique_ptr<TLabNavForm> form;
};

} // namespace

class TestLabNavForm : public QObject
{
    Q_OBJECT

private slots:
    void windowAndMenu();
    // Each row of the _data table runs the next slot once, with that row's values fetched by
    // column name.
    void loadLabSetsCaptionsAndButtons_data();
    void loadLabSetsCaptionsAndButtons();
    void challengeModeTogglesPages();
    void textSizeStaysInRangeAndIsStored();
    void shellLabStartsProgramWithArgumentList();
    void unloadableNotesKeepStartCaption();
    void firstPressMovesWindowOnce();
    void resetDiscardsSavedWorkOnlyWhenConfirmed();
    void setupItemsTurnSettingsBackOn();
    void alwaysOnTopKeepsWindowShown();
    void mainWindowOpensLabWindow();
    void demonstrationAndGuidedSimulationPlayInTheViewer();
};

// With no lab loaded yet, this checks the window's defaults: a blank page, the stay-on-top flag,
// and the exact layout of the top-level menu.
void TestLabNavForm::windowAndMenu()
{
    LabWindow window;
    QCOMPARE(window.form->windowTitle(), QStringLiteral("Vantrel Manager"));
    QCOMPARE(window.form->objectName(), QStringLiteral("LabNavForm"));
    QVERIFY(window.form->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(window.form->browserPane()->requestedUrl(), QUrl(QStringLiteral("about:blank")));
    QCOMPARE(window.child<QPushButton>("SolBut")->text(), QStringLiteral("&Demonstration..."));

    QStringList items;
    for (QAction *action : window.form->popupMenu()->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(items, (QStringList{"&Progress Report...", "&My Notes...", "-", "Simulation Setup", "-", "Always on Top", "-",
                                 "&Close Window", "-", "About..."}));
    QAction *onTop = window.menuItem(QStringLiteral("Always on Top"));
    // A checked "Always on Top" agrees with the WindowStaysOnTopHint checked above.
    QVERIFY(onTop->isCheckable() && onTop->isChecked());
    QVERIFY(window.menuItem(QStringLiteral("Enable \"Close Sim\" Reminders...")));
    QVERIFY(window.menuItem(QStringLiteral("Reregister Simulations on startup...")));
}

void TestLabNavForm::loadLabSetsCaptionsAndButtons_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("startable");
    QTest::addColumn<bool>("challenge");
    QTest::addColumn<bool>("demonstration");
    // Simulation, shell and director labs caption the button with "...", while the "other" kind
    // drops it. The button is enabled only when a start exists; shell counts as startable through
    // its filename. Challenge needs the exercise page in labs/sites, whose GOALS folder holds
    // gnewsite.htm. Only sim has a solref, which gives the demonstration button.
    QTest::addRow("simulation with a demonstration") << "sim" << "&Start Simulation..." << true << true << true;
    QTest::addRow("simulation without start") << "nostart" << "&Start Simulation..." << false << true << false;
    QTest::addRow("shell") << "shell" << "&Start Simulation..." << true << true << false;
    QTest::addRow("director") << "movie" << "&Start Simulation..." << true << true << false;
    QTest::addRow("other kind") << "odd" << "&Start Simulation" << true << false << false;
    QTest::addRow("other kind without start") << "oddnostart" << "&Start Simulation" << false << false << false;
    QTest::addRow("no goals page") << "simcaps" << "&Start Simulation..." << true << false << false;
}

void TestLabNavForm::loadLabSetsCaptionsAndButtons()
{
    QFETCH(QString, id);
    QFETCH(QString, caption);
    QFETCH(bool, startable);
    QFETCH(bool, challenge);
    QFETCH(bool, demonstration);
    LabWindow window;
    // A lab in challenge mode and a running shell lab are both reset by loading another.
    window.load(QStringLiteral("shell"));
    // Pressing the goal button leaves the shell lab in challenge mode, so each row's load must
    // bring the button back to "&Challenge Mode".
    QTest::mouseClick(window.goalBut(), Qt::LeftButton);
    window.load(id);
    QCOMPARE(window.child<QLabel>("Label2")->text(), QStringLiteral("Subject: Sites"));
    QCOMPARE(window.child<QLabel>("Label3")->text(), QStringLiteral("Topic: Creating Sites"));
    QCOMPARE(window.simBut()->text(), caption);
    // The accessible name is the caption without its mnemonic, for example "&Start Simulation..."
    // becomes "Start Simulation...".
    QCOMPARE(window.simBut()->accessibleName(), QString(caption).remove(u'&'));
    QCOMPARE(window.simBut()->isEnabled(), startable);
    QCOMPARE(window.goalBut()->text(), QStringLiteral("&Challenge Mode"));
    QCOMPARE(window.goalBut()->isEnabled(), challenge);
    // The form is never shown here, so isVisibleTo checks whether the button would show along with
    // the form.
    QCOMPARE(window.child<QPushButton>("SolBut")->isVisibleTo(window.form.get()), demonstration);
    QVERIFY(window.form->ExercisePage().startsWith(window.fixture.appDir()));
    QCOMPARE(window.form->browserPane()->requestedUrl(), PageAddress::url(window.form->ExercisePage(), window.fixture.appDir()));
    // Loading any of these labs must pass without a message box.
    QVERIFY(window.answers.shown().isEmpty());
}

void TestLabNavForm::challengeModeTogglesPages()
{
    LabWindow window;
    window.load(QStringLiteral("sim"));
    const QString exercise = window.fixture.path(QStringLiteral("labs/sites/newsite.htm"));
    const QString goals = window.fixture.path(QStringLiteral("labs/sites/GOALS/gnewsite.htm"));
    // GoalsPage keeps a backslash path with lowercase "goals" and "Gnewsite", yet the URL asked
    // for is the real GOALS/gnewsite.htm on disk.
    QCOMPARE(window.form->GoalsPage(), window.fixture.appDir() + QStringLiteral("labs\\sites\\goals\\Gnewsite.htm"));
    QCOMPARE(window.form->browserPane()->requestedUrl(), QUrl::fromLocalFile(exercise));
    QTest::mouseClick(window.goalBut(), Qt::LeftButton);
    QCOMPARE(window.goalBut()->text(), QStringLiteral("&Excercise Mode"));
    // The goals page is found whatever the case of its folder and name.
    QCOMPARE(window.form->browserPane()->requestedUrl(), QUrl::fromLocalFile(goals));
    QTest::mouseClick(window.goalBut(), Qt::LeftButton);
    QCOMPARE(window.goalBut()->text(), QStringLiteral("&Challenge Mode"));
    QCOMPARE(window.form->browserPane()->requestedUrl(), QUrl::fromLocalFile(exercise));
}

void TestLabNavForm::textSizeStaysInRangeAndIsStored()
{
    LabWindow window;
    // The stored level 3 is read when the lab loads.
    QVERIFY(window.settings().writeString(QStringLiteral("LabView"), QStringLiteral("ZoomLevel"), QStringLiteral("3")));
    window.load(QStringLiteral("sim"));
    QCOMPARE(window.form->ZoomLevel(), 3);
    auto *larger = window.child<QToolButton>("SpeedButton2");
    auto *smaller = window.child<QToolButton>("SpeedButton1");
    // Worked through: four presses from 3 stop at 4, seven presses from 4 stop at 0, and one more
    // press gives 1, the value stored on close.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(larger, Qt::LeftButton);
    QCOMPARE(window.form->ZoomLevel(), 4);
    for (int i = 0; i < 7; ++i)
        QTest::mouseClick(smaller, Qt::LeftButton);
    QCOMPARE(window.form->ZoomLevel(), 0);
    QTest::mouseClick(larger, Qt::LeftButton);
    // The form must be shown first so that the close button's hiding can be seen.
    window.form->show();
    QTest::mouseClick(window.child<QPushButton>("CloseBut"), Qt::LeftButton);
    QVERIFY(!window.form->isVisible());
    QCOMPARE(window.settings().readString(QStringLiteral("LabView"), QStringLiteral("ZoomLevel")), QStringLiteral("1"));
    // Read again by the next lab; a stored value out of range is brought within it.
    QVERIFY(window.settings().writeString(QStringLiteral("LabView"), QStringLiteral("ZoomLevel"), QStringLiteral("9")));
    window.load(QStringLiteral("movie"));
    QCOMPARE(window.form->ZoomLevel(), 4);
    QVERIFY(window.answers.shown().isEmpty());
}

void TestLabNavForm::shellLabStartsProgramWithArgumentList()
{
    // The program writes to a temporary file and then renames it, so the wait below never reads a
    // half-written file; its first line is the working folder and each argument follows on its own
    // line.
    LabWindow window;
    // A harmless program that writes its folder and each argument on a line of its own.
    window.fixture.write(QStringLiteral("work/recorder"), "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > arguments.tmp\n"
                                                          "mv arguments.tmp arguments.txt\n");
    // Owner read, write and execute permissions are needed for the lab to run the script as a
    // program.
    QVERIFY(QFile::setPermissions(window.fixture.path(QStringLiteral("work/recorder")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    window.load(QStringLiteral("shell"));
    QTest::mouseClick(window.simBut(), Qt::LeftButton);
    const QString recorded = window.fixture.path(QStringLiteral("work/arguments.txt"));
    // The program runs on its own, so this polls for up to ten seconds until its output exists.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recorded), 10000);
    const QStringList lines = QString::fromUtf8(window.fixture.read(recorded)).split(u'\n', Qt::SkipEmptyParts);
    // Every word reaches the program as written: nothing ran, nothing was redirected.
    QCOMPARE(lines, (QStringList{QDir(window.fixture.path(QStringLiteral("work"))).canonicalPath(), "two words", "semi;colon",
                                 "$(touch", "pwned)", ">redirected"}));
    QVERIFY(!QFile::exists(window.fixture.path(QStringLiteral("work/pwned"))));
    QVERIFY(!QFile::exists(window.fixture.path(QStringLiteral("work/redirected"))));

    QCOMPARE(window.simBut()->text(), QStringLiteral("&End Simulation"));
    // Starting the shell lab marks it simcomplete and asks for exactly one refresh.
    QCOMPARE(window.refreshes, 1);
    QVERIFY(window.fixture.read(window.fixture.notesFile()).contains(R"(id="shell" simcomplete="true")"));
    // Ending a shell lab leaves the program alone and the window open.
    window.form->show();
    QTest::mouseClick(window.simBut(), Qt::LeftButton);
    // After the end, the caption comes back without "...", unlike the caption set at load.
    QCOMPARE(window.simBut()->text(), QStringLiteral("&Start Simulation"));
    QVERIFY(window.form->isVisible());
    QVERIFY(window.answers.shown().isEmpty());
    // Closes the window, which is still visible here.
    window.form->reject();
}

void TestLabNavForm::unloadableNotesKeepStartCaption()
{
    LabWindow window;
    // Breaks the notes file so that writing the start's mark fails.
    window.fixture.writeNotes("not xml");
    window.fixture.write(QStringLiteral("work/recorder"), "#!/bin/sh\ntouch started\n");
    QVERIFY(QFile::setPermissions(window.fixture.path(QStringLiteral("work/recorder")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    window.load(QStringLiteral("shell"));
    QTest::mouseClick(window.simBut(), Qt::LeftButton);
    // The program starts all the same; the marks and the caption stay.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(window.fixture.path(QStringLiteral("work/started"))), 10000);
    // Exactly one message is shown, with the fixed text naming the notes file; no refresh is asked
    // for, because no mark was written.
    QCOMPARE(window.answers.shown().size(), 1);
    QCOMPARE(window.answers.shown().front().text, QStringLiteral("Cannot load UserData\\VantreluserNotes.xml.  Recheck Installation."));
    QCOMPARE(window.simBut()->text(), QStringLiteral("&Start Simulation..."));
    QCOMPARE(window.refreshes, 0);
}

void TestLabNavForm::firstPressMovesWindowOnce()
{
    LabWindow window;
    // A simulation whose start names another program: the press does nothing else.
    window.load(QStringLiteral("elsewhere"));
    // A known position that differs from the target, so the move can be seen.
    window.form->move(300, 300);
    QTest::mouseClick(window.simBut(), Qt::LeftButton);
    // The first press moves the window to 100 across and 50 down from its screen's corner, for
    // example (100, 50) on a screen at the origin.
    QCOMPARE(window.form->pos(), window.form->screen()->geometry().topLeft() + QPoint(100, 50));
    QCOMPARE(window.simBut()->text(), QStringLiteral("&Start Simulation..."));
    // The next press leaves the window where the learner put it.
    window.form->move(300, 300);
    QTest::mouseClick(window.simBut(), Qt::LeftButton);
    QCOMPARE(window.form->pos(), QPoint(300, 300));
    // Nothing was started, so the lab gets no mark in the notes.
    QVERIFY(!window.fixture.read(window.fixture.notesFile()).contains("elsewhere"));
    // A third press confirms that the move happens only once per window, not on every other press.
    window.form->move(300, 300);
    QTest::mouseClick(window.simBut(), Qt::LeftButton);
    QCOMPARE(window.form->pos(), QPoint(300, 300));
}

void TestLabNavForm::resetDiscardsSavedWorkOnlyWhenConfirmed()
{
    LabWindow window;
    window.load(QStringLiteral("sim"));
    QString error;
    // Marks the lab Checked directly in the notes, so the reset has a mark to clear.
    QVERIFY2(NotesStore(window.fixture.notesFile()).SetChecked(QStringLiteral("sim"), true, &error), qPrintable(error));
    // The saved-work path comes from LearnerData; its folder may not exist yet, hence mkpath
    // before the write.
    const QString saved = vantrel::LearnerData::labStateFile(QStringLiteral("sim"));
    QVERIFY(QDir().mkpath(QFileInfo(saved).absolutePath()));
    window.fixture.writeAt(saved, "the learner's work");
    QPushButton *reset = window.child<QPushButton>("ResetBut");
    QVERIFY(reset->isEnabled());

    // Declined, the work and the mark stay.
    window.answers.setNextAnswer(vantrel::MessageAnswer::No);
    // Answered No, so the saved work, the mark and the refresh count are all unchanged.
    QTest::mouseClick(reset, Qt::LeftButton);
    QVERIFY(QFile::exists(saved));
    QVERIFY(window.fixture.read(window.fixture.notesFile()).contains(R"(checked="true")"));
    QCOMPARE(window.refreshes, 0);
    // Confirmed, with no simulation running: the work and the "Checked" mark go, and the list is told.
    QTest::mouseClick(reset, Qt::LeftButton);
    QVERIFY(!QFile::exists(saved));
    QVERIFY(window.fixture.read(window.fixture.notesFile()).contains(R"(checked="false")"));
    QCOMPARE(window.refreshes, 1);
    QCOMPARE(window.answers.shown().size(), 2);
    for (const vantrel::ScriptedAnswerer::Shown &shown : window.answers.shown())
        QCOMPARE(shown.text, LabPractice::resetQuestion());

    // A lab whose work the console does not keep has nothing to reset.
    window.load(QStringLiteral("shell"));
    // The same button object is checked again after the shell lab loads.
    QVERIFY(!reset->isEnabled());
}

void TestLabNavForm::setupItemsTurnSettingsBackOn()
{
    LabWindow window;
    // The reminder goes through Settings while the registration flag goes through the window's own
    // settings file; both start off so the items can be seen turning them on.
    QVERIFY(vantrel::Settings::writeBool(vantrel::Settings::SimCloseReminder, false));
    QVERIFY(window.settings().writeString(QStringLiteral("Misc"), QStringLiteral("RegSimsV2_24"), QStringLiteral("0")));
    window.menuItem(QStringLiteral("Enable \"Close Sim\" Reminders..."))->trigger();
    window.menuItem(QStringLiteral("Reregister Simulations on startup..."))->trigger();
    QCOMPARE(vantrel::Settings::readString(vantrel::Settings::SimCloseReminder), QStringLiteral("1"));
    QCOMPARE(window.settings().readString(QStringLiteral("Misc"), QStringLiteral("RegSimsV2_24")), QStringLiteral("1"));
    QCOMPARE(window.answers.shown().size(), 2);
    // Only the first message's kind is checked; the second is compared by its text alone.
    QCOMPARE(window.answers.shown()[0].kind, vantrel::MessageKind::Information);
    QCOMPARE(window.answers.shown()[0].text, QStringLiteral("Reminders are now on! The simulations will now warn you before closing."));
    QCOMPARE(window.answers.shown()[1].text, QStringLiteral("Restart the Vantrel to register the simulations!"));
}

void TestLabNavForm::alwaysOnTopKeepsWindowShown()
{
    LabWindow window;
    window.load(QStringLiteral("sim"));
    window.form->show();
    // The native window exists only once the form is shown, and the handle's flags are checked
    // below.
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    // Challenge mode is entered first, so the page shown again must be the goals page.
    QTest::mouseClick(window.goalBut(), Qt::LeftButton);
    QAction *onTop = window.menuItem(QStringLiteral("Always on Top"));
    onTop->trigger();
    QVERIFY(!onTop->isChecked());
    QVERIFY(!(window.form->windowFlags() & Qt::WindowStaysOnTopHint));
    // Changing window flags hides a Qt widget, so visibility is checked after each toggle.
    QVERIFY(!(window.form->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
    QVERIFY(window.form->isVisible());
    onTop->trigger();
    QVERIFY(window.form->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window.form->isVisible());
    // The page of the current mode is shown again.
    QTRY_COMPARE(window.form->browserPane()->requestedUrl(), QUrl::fromLocalFile(window.fixture.path(QStringLiteral("labs/sites/GOALS/gnewsite.htm"))));
    QVERIFY(window.form->browserPane()->browser());
    QTRY_COMPARE_WITH_TIMEOUT(window.form->browserPane()->browser()->title(), QStringLiteral("Goals"), 20000);
    window.form->reject();
}

void TestLabNavForm::mainWindowOpensLabWindow()
{
    // This test uses its own fixture and keeps the catalogue file, because the main window is
    // given only the folder and the settings.
    NavigatorFixture fixture;
    fixture.writeCatalogue(LabCatalogue);
    fixture.writeNotes(NavigatorFixture::emptyNotes());
    vantrel::ScriptedAnswerer answers;
    vantrel::SettingsStore settings(fixture.path(QStringLiteral("settings.ini")));
    TMainForm form(fixture.appDir(), settings);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *labs = form.findChild<QTreeWidget *>(QStringLiteral("tvTreeView"));
    // Selecting loads the lab at once, although the lab window stays hidden.
    labs->setCurrentItem(labs->topLevelItem(3));
    TLabNavForm *labWindow = form.labWindow();
    QCOMPARE(labWindow->CurrentLab()->Id, QStringLiteral("shell"));
    QVERIFY(!labWindow->isVisible());

    // Two passes: the first opens item 0 (sim) with Start Lab, the second opens item 1 (simcaps)
    // with a double click.
    for (const bool doubleClick : {false, true}) {
        // The main window must be active again before clicks reach it, since it was hidden while
        // the lab window showed.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        labs->setCurrentItem(labs->topLevelItem(doubleClick ? 1 : 0));
        vantrel::ModalSteps steps;
        // Runs inside the lab window's modal loop. It checks that the main window is hidden and
        // the right lab is shown, then presses the smaller-text button and closes the window,
        // which stores the level.
        steps.then<TLabNavForm>([&](TLabNavForm *shown) {
            QCOMPARE(shown, labWindow);
            QVERIFY(!form.isVisible());
            QCOMPARE(shown->CurrentLab()->Id, doubleClick ? QStringLiteral("simcaps") : QStringLiteral("sim"));
            QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("Label3"))->text(), QStringLiteral("Topic: Creating Sites"));
            QTest::mouseClick(shown->findChild<QToolButton *>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
            shown->findChild<QPushButton *>(QStringLiteral("CloseBut"))->click();
        });
        steps.start();
        if (doubleClick) {
            const QPoint centre = labs->visualItemRect(labs->topLevelItem(1)).center();
            // A double click is a press and release followed by a second press that comes as the double click.
            QTest::mouseClick(labs->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(labs->viewport(), Qt::LeftButton, {}, centre);
        } else {
            QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("StartLabBut")), Qt::LeftButton);
        }
        // allDone confirms the modal step ran, that is, the lab window really was shown modally.
        QVERIFY(steps.allDone());
        QVERIFY(form.isVisible());
    }
    // After both passes the stored level is 0.
    QCOMPARE(settings.readString(QStringLiteral("LabView"), QStringLiteral("ZoomLevel")), QStringLiteral("0"));
    QVERIFY(answers.shown().isEmpty());
}

void TestLabNavForm::demonstrationAndGuidedSimulationPlayInTheViewer()
{
    LabWindow window;
    const QString page = window.fixture.solutionPage();
    window.load(QStringLiteral("sim"));
    // The demonstration button opens the solution dialog, fills the page with the solref's movie,
    // marks the lab PartlyDone and asks for one refresh.
    QTest::mouseClick(window.child<QPushButton>("SolBut"), Qt::LeftButton);
    QVERIFY(window.solution->isVisible());
    QCOMPARE(window.solution->findChild<QPushButton *>(QStringLiteral("RestartBut"))->text(), QStringLiteral("Restart Demonstration"));
    QVERIFY(window.fixture.read(page).contains(R"(value="demo.vmovie")"));
    QString error;
    auto marks = NotesStore(window.fixture.notesFile()).marks({"sim"}, &error);
    QVERIFY2(marks, qPrintable(error));
    QCOMPARE(*marks, std::vector<LabMark>{LabMark::PartlyDone});
    QCOMPARE(window.refreshes, 1);

    // A guided simulation plays in the same window; its start sets both flags and keeps the start caption.
    window.load(QStringLiteral("movie"));
    // The director lab's start plays its movie in the same dialog and marks the lab Completed,
    // while the caption stays as it was.
    QTest::mouseClick(window.simBut(), Qt::LeftButton);
    QCOMPARE(window.solution->findChild<QPushButton *>(QStringLiteral("RestartBut"))->text(), QStringLiteral("Restart Guided Simulation"));
    QVERIFY(window.fixture.read(page).contains(R"(value="movie.dcr")"));
    marks = NotesStore(window.fixture.notesFile()).marks({"movie"}, &error);
    QVERIFY2(marks, qPrintable(error));
    QCOMPARE(*marks, std::vector<LabMark>{LabMark::Completed});
    QCOMPARE(window.simBut()->text(), QStringLiteral("&Start Simulation..."));
    QCOMPARE(window.refreshes, 2);
    QVERIFY(window.answers.shown().isEmpty());
    // The dialog is left visible by both plays, so it is hidden before the window's members are
    // destroyed.
    window.solution->hide();
}

VANTREL_NAVIGATOR_TEST_MAIN(TestLabNavForm)

#include "TestLabNavForm.moc"
