// The navigator's start: the splash registering the programs of a sims folder
// (small test programs that record how they were called), or closing after
// three seconds; the whole start with the start-up pages and without a browser;
// and the program itself, started by root, showing the shipped course's tour.
#include "support/NavigatorFixture.h"

#include "browser/BrowserModule.h"
#include "browser/BrowserSandbox.h"
#include "mainwindow/TMainForm.h"
#include "messagewindow/TMessageForm.h"
#include "support/ScriptedAnswerer.h"
#include "platform/Settings.h"
#include "platform/SettingsStore.h"
#include "startup/NavigatorStartup.h"
#include "startup/TSplashDlg.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QTreeWidget>
#include <QtTest>

#include <unistd.h>

using namespace labnavigator;

namespace {

const QString Registered = QStringLiteral("The Simulations have now been registered.  If you reinstall to another location, "
                                          "you may need to re-register the simulations.");

/** A program folder whose sims folder holds test programs; each records its folder and arguments in <name>.log. */
struct SimsFolder
{
    SimsFolder() { QDir(fixture.appDir()).mkpath(QStringLiteral("Sims")); }
    void addProgram(const QString &name, int exitCode = 0) const
    {
        const QString relative = QStringLiteral("Sims/") + name;
        fixture.write(relative, QStringLiteral("#!/bin/sh\necho \"$(pwd)|$*\" > \"$0.log\"\nexit %1\n").arg(exitCode).toUtf8());
        QFile::setPermissions(fixture.path(relative), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString call(const QString &name) const { return QString::fromUtf8(fixture.read(fixture.path(QStringLiteral("Sims/") + name + QStringLiteral(".log")))).trimmed(); }
    QString simsPath() const { return QDir(fixture.path(QStringLiteral("Sims"))).canonicalPath(); }
    vantrel::SettingsStore settings() const { return vantrel::SettingsStore(fixture.path(QStringLiteral("settings.ini"))); }
    QString registerValue() const { return settings().readString(QStringLiteral("Misc"), QStringLiteral("RegSimsV2_24"), QStringLiteral("none")); }

    NavigatorFixture fixture;
};

/** Shows a splash and waits until it has closed itself; false when it stays. */
bool RunSplash(const SimsFolder &folder, int timeoutMs = 10000)
{
    QPointer<TSplashDlg> splash = new TSplashDlg(folder.fixture.appDir(), folder.settings());
    splash->show();
    return QTest::qWaitFor([&] { return splash.isNull(); }, timeoutMs);
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void splashShowsVersion();
    void registersEveryProgram_data();
    void registersEveryProgram();
    void emptySimsFolderStillSaysSo();
    void failedProgramIsToldAndTriedAgain();
    void noRegistrationClosesAfterThreeSeconds();
    void noBrowserEndsTheStart();
    void startShowsPagesAndMainWindow();
    void unkeepableMarksAreSaidOnceAndTheLabsStillShow();
    void startedByRootTurnsTheBrowserSandboxOff();
};

void TestStartup::splashShowsVersion()
{
    SimsFolder folder;
    QVERIFY(folder.settings().writeString(QStringLiteral("Misc"), QStringLiteral("RegSimsV2_24"), QStringLiteral("0")));
    TSplashDlg splash(folder.fixture.appDir(), folder.settings());
    splash.setAttribute(Qt::WA_DeleteOnClose, false);
    QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(splash.findChild<QLabel *>(QStringLiteral("Label1"))->text()).hasMatch());
    QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("NoticeLabel"))->text().count(u'\n'), 1);
}

void TestStartup::registersEveryProgram_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addRow("first start, no settings") << QString();
    QTest::addRow("asked again") << QStringLiteral("1");
    QTest::addRow("not a number") << QStringLiteral("yes please");
}

void TestStartup::registersEveryProgram()
{
    QFETCH(QString, stored);
    SimsFolder folder;
    if (!stored.isNull())
        QVERIFY(folder.settings().writeString(QStringLiteral("Misc"), QStringLiteral("RegSimsV2_24"), stored));
    for (const char *name : {"desktop", "adsconsole", "dnssim"})
        folder.addProgram(QString::fromLatin1(name));
    folder.fixture.write(QStringLiteral("Sims/readme.txt"), "not a program");
    vantrel::ScriptedAnswerer answers;
    QVERIFY(RunSplash(folder));
    for (const char *name : {"desktop", "adsconsole", "dnssim"})
        QCOMPARE(folder.call(QString::fromLatin1(name)), folder.simsPath() + QStringLiteral("|/regserver"));
    QVERIFY(!QFile::exists(folder.fixture.path(QStringLiteral("Sims/readme.txt.log"))));
    QCOMPARE(folder.registerValue(), QStringLiteral("0"));
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().front().kind, vantrel::MessageKind::Information);
    QCOMPARE(answers.shown().front().text, Registered);
}

void TestStartup::emptySimsFolderStillSaysSo()
{
    SimsFolder folder;
    vantrel::ScriptedAnswerer answers;
    QVERIFY(RunSplash(folder));
    QCOMPARE(folder.registerValue(), QStringLiteral("0"));
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().front().text, Registered);
}

void TestStartup::failedProgramIsToldAndTriedAgain()
{
    SimsFolder folder;
    folder.addProgram(QStringLiteral("brokensim"), 3);
    folder.addProgram(QStringLiteral("desktop"));
    vantrel::ScriptedAnswerer answers;
    QVERIFY(RunSplash(folder));
    // The others are registered; the learner is told once; the next start tries again.
    QCOMPARE(folder.call(QStringLiteral("desktop")), folder.simsPath() + QStringLiteral("|/regserver"));
    QVERIFY(vantrel::Settings::readBool(vantrel::Settings::RegisterSimulations, folder.settings()));
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().front().kind, vantrel::MessageKind::Warning);
    QVERIFY(answers.shown().front().text.contains(QStringLiteral("brokensim")));
    QVERIFY(!answers.shown().front().text.contains(QStringLiteral("desktop")));

    // Mended, it is registered at the next start.
    folder.addProgram(QStringLiteral("brokensim"));
    answers.clear();
    QVERIFY(RunSplash(folder));
    QCOMPARE(folder.registerValue(), QStringLiteral("0"));
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().front().text, Registered);
}

void TestStartup::noRegistrationClosesAfterThreeSeconds()
{
    SimsFolder folder;
    folder.addProgram(QStringLiteral("desktop"));
    QVERIFY(folder.settings().writeString(QStringLiteral("Misc"), QStringLiteral("RegSimsV2_24"), QStringLiteral("0")));
    vantrel::ScriptedAnswerer answers;
    QElapsedTimer shown;
    shown.start();
    QVERIFY(RunSplash(folder));
    QVERIFY(shown.elapsed() >= TSplashDlg::CloseDelayMs - 50);
    QVERIFY(!QFile::exists(folder.fixture.path(QStringLiteral("Sims/desktop.log"))));
    QVERIFY(answers.shown().isEmpty());
    QCOMPARE(folder.registerValue(), QStringLiteral("0"));
}

void TestStartup::noBrowserEndsTheStart()
{
    NavigatorFixture fixture;
    fixture.writeCatalogue(NavigatorFixture::sampleCatalogue());
    fixture.writeNotes(NavigatorFixture::emptyNotes());
    QTemporaryDir noModule;
    SetBrowserModuleFolder(noModule.path());
    vantrel::ScriptedAnswerer answers;
    NavigatorStartup startup(fixture.appDir(), vantrel::SettingsStore(fixture.path(QStringLiteral("settings.ini"))));
    QVERIFY(!startup.run());
    QVERIFY(!startup.mainForm());
    QVERIFY(!startup.splash());
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().front().kind, vantrel::MessageKind::Information);
    QCOMPARE(answers.shown().front().text, QStringLiteral("This application requires Internet Explorer 5.x or better to be installed!"));
}

void TestStartup::startShowsPagesAndMainWindow()
{
    SetBrowserModuleFolder(QStringLiteral(LABNAVIGATOR_APPDIR));
    NavigatorFixture fixture;
    QByteArray catalogue = NavigatorFixture::sampleCatalogue();
    catalogue.replace("</vantrel>", R"(<message visible="true" width="500" height="360"><page title="Welcome" url="%APPDIR%welcome.htm"/></message></vantrel>)");
    fixture.writeCatalogue(catalogue);
    fixture.writeNotes(NavigatorFixture::emptyNotes());
    fixture.write(QStringLiteral("welcome.htm"), "<html><head><title>Hello</title></head></html>");
    vantrel::SettingsStore settings(fixture.path(QStringLiteral("settings.ini")));
    // Registered before: the splash only shows for its three seconds.
    QVERIFY(settings.writeString(QStringLiteral("Misc"), QStringLiteral("RegSimsV2_24"), QStringLiteral("0")));
    vantrel::ScriptedAnswerer answers;
    NavigatorStartup startup(fixture.appDir(), settings);
    QVERIFY(startup.run());
    TMainForm *form = startup.mainForm();
    QVERIFY(form && form->isVisible());
    TMessageForm *messages = form->messageForm();
    QVERIFY(messages->isVisible());
    QCOMPARE(messages->windowTitle(), QStringLiteral("Welcome"));
    QCOMPARE(messages->size(), QSize(500, 360));
    QVERIFY(messages->windowFlags() & Qt::WindowStaysOnTopHint);
    // The splash closes by itself; how much of its three seconds is left depends on the machine.
    QTRY_VERIFY_WITH_TIMEOUT(!startup.splash(), 10000);
    QVERIFY(form->isVisible() && messages->isVisible());
    QCOMPARE(settings.readString(QStringLiteral("LabView"), QStringLiteral("ZoomLevel"), QStringLiteral("none")), QStringLiteral("none"));
    QVERIFY(answers.shown().isEmpty());
}

void TestStartup::unkeepableMarksAreSaidOnceAndTheLabsStillShow()
{
    SetBrowserModuleFolder(QStringLiteral(LABNAVIGATOR_APPDIR));
    NavigatorFixture fixture;
    fixture.writeCatalogue(NavigatorFixture::sampleCatalogue());
    fixture.write(QStringLiteral("UserDATA/VantrelUserNotes.xml"), NavigatorFixture::emptyNotes());
    // A data home that is a file: the learner's folder cannot be made, whoever runs the test.
    fixture.write(QStringLiteral("blocked"), "");
    qputenv("XDG_DATA_HOME", QFile::encodeName(fixture.path(QStringLiteral("blocked"))));
    vantrel::SettingsStore settings(fixture.path(QStringLiteral("settings.ini")));
    QVERIFY(settings.writeString(QStringLiteral("Misc"), QStringLiteral("RegSimsV2_24"), QStringLiteral("0")));
    vantrel::ScriptedAnswerer answers;
    NavigatorStartup startup(fixture.appDir(), settings);
    QVERIFY(startup.run());
    QVERIFY(startup.mainForm()->isVisible());
    QTRY_COMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().front().kind, vantrel::MessageKind::Information);
    QVERIFY2(answers.shown().front().text.startsWith(QStringLiteral("Your marks and notes cannot be kept on this computer: ")),
             qPrintable(answers.shown().front().text));
    QVERIFY(answers.shown().front().text.endsWith(QStringLiteral("You can still do every lab.")));
    QVERIFY(startup.mainForm()->findChild<QTreeWidget *>(QStringLiteral("tvTreeView"))->topLevelItemCount() > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!startup.splash(), 10000);
    QCOMPARE(answers.shown().size(), 1);
}

void TestStartup::startedByRootTurnsTheBrowserSandboxOff()
{
    QVERIFY(BrowserSandboxRefused(0));
    QVERIFY(!BrowserSandboxRefused(1000));
    if (geteuid() != 0)
        QSKIP("the browser engine refuses its sandbox to root alone");

    NavigatorFixture fixture;
    vantrel::SettingsStore registered(fixture.path(QStringLiteral("home/config/MARROWIND/QUENDAL/VANTREL.ini")));
    QVERIFY(registered.writeString(QStringLiteral("Misc"), QStringLiteral("RegSimsV2_24"), QStringLiteral("0")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without the switches the run command and the tests give the engine: the program has to turn the sandbox off itself.
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VANTREL_FIRST_PAINT"), QStringLiteral("quit"));
    QProcess navigator;
    navigator.setProcessEnvironment(environment);
    navigator.start(QStringLiteral(NAVIGATOR_PROGRAM), {});
    QVERIFY2(navigator.waitForFinished(60000), "the navigator did not end after its first paint");
    const QByteArray errors = navigator.readAllStandardError();
    QCOMPARE(navigator.exitStatus(), QProcess::NormalExit);
    QVERIFY2(navigator.exitCode() == 0, errors.constData());
    // The shipped course's tour shows at start, so the first paint is told once its first page has loaded in the engine.
    QVERIFY2(navigator.readAllStandardOutput().startsWith("first-paint "), errors.constData());
}

VANTREL_NAVIGATOR_TEST_MAIN(TestStartup)

#include "TestStartup.moc"
