// The start switches and the registration files, with the real programs.
#include "automation/SimClasses.h"
#include "automation/SimRegistration.h"
#include "automation/SimStartMode.h"
#include "support/PrivateBus.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

using namespace vantrel;

class TestSimRegistration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void switchesChooseTheStartMode_data();
    void switchesChooseTheStartMode();
    void regserverWritesBothFilesAndShowsNothing_data();
    void regserverWritesBothFilesAndShowsNothing();
    void unregserverRemovesTheRegistration();
    void failedRegistrationIsReportedAndLeavesNoFile();
    void withoutADisplayAProgramSaysSoAndEnds_data();
    void withoutADisplayAProgramSaysSoAndEnds();
    void platformSwitchNamesTheDisplayAndRegistrationComesFirst_data();
    void platformSwitchNamesTheDisplayAndRegistrationComesFirst();
    void pathWithBlanksStillActivates();
    void everyNormalStartRegistersAgain();

private:
    struct Result
    {
        int exitCode = -1;
        QString errorOutput;
    };
    static Result run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment);
    static QProcessEnvironment withoutDisplay();
    PrivateBus &bus() { return *PrivateBus::instance(); }
    SimRegistration desktopRegistration(const QString &path = QStringLiteral(DESKTOP_PROGRAM)) const
    {
        return SimRegistration(SimClasses::desktop(), path, PrivateBus::instance()->dataHome());
    }
};

TestSimRegistration::Result TestSimRegistration::run(const QString &program, const QStringList &arguments,
                                                     const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// A GUI program cannot start here; one that ends well made no window.
QProcessEnvironment TestSimRegistration::withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    return environment;
}

void TestSimRegistration::init()
{
    bus().clearRegistrations();
}

void TestSimRegistration::cleanup()
{
    bus().endPeers();
}

void TestSimRegistration::switchesChooseTheStartMode_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<SimStartMode>("mode");
    QTest::newRow("none") << QStringList{} << SimStartMode::Interactive;
    QTest::newRow("unknown word") << QStringList{"/regserverx", "regserver"} << SimStartMode::Interactive;
    QTest::newRow("/regserver") << QStringList{"/regserver"} << SimStartMode::Register;
    QTest::newRow("-RegServer") << QStringList{"-RegServer"} << SimStartMode::Register;
    QTest::newRow("/UNREGSERVER") << QStringList{"/UNREGSERVER"} << SimStartMode::Unregister;
    QTest::newRow("unregister outranks register") << QStringList{"-regserver", "-unregserver"} << SimStartMode::Unregister;
    QTest::newRow("-automation") << QStringList{"-automation"} << SimStartMode::Automation;
    QTest::newRow("/Embedding") << QStringList{"/Embedding"} << SimStartMode::Automation;
    QTest::newRow("register outranks automation") << QStringList{"-automation", "/REGSERVER"} << SimStartMode::Register;
}

void TestSimRegistration::switchesChooseTheStartMode()
{
    QFETCH(QStringList, arguments);
    QFETCH(SimStartMode, mode);
    QCOMPARE(SimStartModeFromArguments(arguments), mode);
}

void TestSimRegistration::regserverWritesBothFilesAndShowsNothing_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("clientClass");
    QTest::addColumn<QString>("spelling");
    QTest::newRow("desktop /regserver") << QStringLiteral(DESKTOP_PROGRAM) << "TDesktopSimServer" << "/regserver";
    QTest::newRow("desktop -REGSERVER") << QStringLiteral(DESKTOP_PROGRAM) << "TDesktopSimServer" << "-REGSERVER";
#ifdef ADSCONSOLE_PROGRAM
    QTest::newRow("adsconsole /RegServer") << QStringLiteral(ADSCONSOLE_PROGRAM) << "TADSSASSimServer" << "/RegServer";
#endif
}

void TestSimRegistration::regserverWritesBothFilesAndShowsNothing()
{
    QFETCH(QString, program);
    QFETCH(QString, clientClass);
    QFETCH(QString, spelling);
    const SimClassInfo &info = *SimClasses::byClientClass(clientClass);

    QCOMPARE(run(program, {spelling}, withoutDisplay()).exitCode, 0);

    const SimRegistration registration(info, program, bus().dataHome());
    QFile service(registration.serviceFilePath());
    QVERIFY(service.open(QIODevice::ReadOnly));
    const QString serviceText = QString::fromUtf8(service.readAll());
    QVERIFY(serviceText.contains(QStringLiteral("Name=") + info.busName() + u'\n'));
    QVERIFY(serviceText.contains(QStringLiteral("Exec=") + program + QStringLiteral(" -automation\n")));

    QSettings record(registration.classRecordPath(), QSettings::IniFormat);
    const QString classKey = QStringLiteral("CLSID/") + SimClasses::braced(info.classId);
    record.beginGroup(classKey);
    QCOMPARE(record.value("LocalServer32").toString(), program);
    QCOMPARE(record.value("ProgID").toString(), info.progId());
    QCOMPARE(record.value("Version").toString(), QStringLiteral("1.0"));
    QCOMPARE(record.value("TypeLib").toString(), SimClasses::braced(info.typeLibraryId));
    record.endGroup();
    QCOMPARE(record.value(info.progId() + QStringLiteral("/Clsid")).toString(), SimClasses::braced(info.classId));
    QCOMPARE(record.childGroups().size(), 3);
}

void TestSimRegistration::unregserverRemovesTheRegistration()
{
    const SimRegistration registration = desktopRegistration();
    QCOMPARE(run(QStringLiteral(DESKTOP_PROGRAM), {QStringLiteral("/regserver")}, withoutDisplay()).exitCode, 0);
    QVERIFY(QFile::exists(registration.serviceFilePath()));
    QCOMPARE(run(QStringLiteral(DESKTOP_PROGRAM), {QStringLiteral("-UnRegServer")}, withoutDisplay()).exitCode, 0);
    QVERIFY(!QFile::exists(registration.serviceFilePath()));
    QVERIFY(!QFile::exists(registration.classRecordPath()));
    // Nothing left to remove is no failure.
    QCOMPARE(run(QStringLiteral(DESKTOP_PROGRAM), {QStringLiteral("/unregserver")}, withoutDisplay()).exitCode, 0);
}

void TestSimRegistration::failedRegistrationIsReportedAndLeavesNoFile()
{
    // A data folder of its own, where a file takes the service folder's place:
    // nothing can be written there, and no other program of the suite races it.
    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    const QString blocked = dataHome.path() + QStringLiteral("/dbus-1");
    QFile blocker(blocked);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    const Result result = run(QStringLiteral(DESKTOP_PROGRAM), {QStringLiteral("/regserver")}, environment);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errorOutput.contains(QStringLiteral("MarrowindDesktopSim.SimServer could not be registered")),
             qPrintable(result.errorOutput));
    QVERIFY(!QFileInfo(blocked).isDir());

    // A normal start ignores the same failure and runs.
    QProcessEnvironment normalEnvironment = QProcessEnvironment::systemEnvironment();
    normalEnvironment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    QProcess normal;
    normal.setProcessEnvironment(normalEnvironment);
    normal.start(QStringLiteral(DESKTOP_PROGRAM), {});
    QVERIFY(normal.waitForStarted());
    QVERIFY(bus().waitForOwner(SimClasses::desktop().busName()));
    QCOMPARE(normal.state(), QProcess::Running);
    normal.kill();
    normal.waitForFinished();
    QVERIFY(bus().waitForNoOwner(SimClasses::desktop().busName()));
}

void TestSimRegistration::withoutADisplayAProgramSaysSoAndEnds_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    QTest::newRow("desktop") << QStringLiteral(DESKTOP_PROGRAM) << "desktop";
#ifdef ADSCONSOLE_PROGRAM
    QTest::newRow("adsconsole") << QStringLiteral(ADSCONSOLE_PROGRAM) << "adsconsole";
#endif
}

void TestSimRegistration::withoutADisplayAProgramSaysSoAndEnds()
{
    QFETCH(QString, program);
    QFETCH(QString, name);
    const Result result = run(program, {}, withoutDisplay());
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.errorOutput.trimmed(),
             name + QStringLiteral(": no display to show its windows on; set DISPLAY (or QT_QPA_PLATFORM=offscreen)."));
}

void TestSimRegistration::platformSwitchNamesTheDisplayAndRegistrationComesFirst_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("clientClass");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop -platform offscreen") << QStringLiteral(DESKTOP_PROGRAM) << "TDesktopSimServer"
                                                 << QStringList{"-platform", "offscreen"};
#ifdef ADSCONSOLE_PROGRAM
    QTest::newRow("adsconsole -platform offscreen") << QStringLiteral(ADSCONSOLE_PROGRAM) << "TADSSASSimServer"
                                                    << QStringList{"-platform", "offscreen"};
    QTest::newRow("adsconsole -platform=offscreen") << QStringLiteral(ADSCONSOLE_PROGRAM) << "TADSSASSimServer"
                                                    << QStringList{"-platform=offscreen"};
    QTest::newRow("adsconsole --platform offscreen") << QStringLiteral(ADSCONSOLE_PROGRAM) << "TADSSASSimServer"
                                                     << QStringList{"--platform", "offscreen"};
#endif
}

void TestSimRegistration::platformSwitchNamesTheDisplayAndRegistrationComesFirst()
{
    QFETCH(QString, program);
    QFETCH(QString, clientClass);
    QFETCH(QStringList, arguments);
    // No display in the environment: Qt's own switch names it. The program stamps its first paint and ends.
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("VANTREL_FIRST_PAINT"), QStringLiteral("quit"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    long long paintedNs = 0;
    const QByteArray output = process.readAllStandardOutput();
    QVERIFY2(std::sscanf(output.constData() + std::max<qsizetype>(0, output.indexOf("first-paint ")), "first-paint %lld", &paintedNs) == 1,
             output.constData());

    // The registration was written before anything else: before the window painted.
    const SimRegistration registration(*SimClasses::byClientClass(clientClass), program, bus().dataHome());
    const QFileInfo service(registration.serviceFilePath());
    QVERIFY(service.exists());
    timespec realNow{};
    timespec monotonicNow{};
    clock_gettime(CLOCK_REALTIME, &realNow);
    clock_gettime(CLOCK_MONOTONIC, &monotonicNow);
    const long long realToMonotonicNs = (static_cast<long long>(monotonicNow.tv_sec) - realNow.tv_sec) * 1000000000LL
        + (monotonicNow.tv_nsec - realNow.tv_nsec);
    struct stat written{};
    QCOMPARE(::stat(QFile::encodeName(service.filePath()).constData(), &written), 0);
    const long long writtenNs = static_cast<long long>(written.st_mtim.tv_sec) * 1000000000LL + written.st_mtim.tv_nsec + realToMonotonicNs;
    QVERIFY2(writtenNs <= paintedNs, qPrintable(QStringLiteral("written %1 ms after the first paint")
                                                              .arg((writtenNs - paintedNs) / 1e6)));
}

void TestSimRegistration::pathWithBlanksStillActivates()
{
    // A copy of the program in a folder whose name has a blank and a quote.
    const QString folder = bus().root() + QStringLiteral("/Program Files/it's \"here\"");
    QVERIFY(QDir().mkpath(folder));
    const QString copy = folder + QStringLiteral("/desktop");
    QVERIFY(QFile::copy(QStringLiteral(DESKTOP_PROGRAM), copy));
    QCOMPARE(run(copy, {QStringLiteral("/regserver")}, withoutDisplay()).exitCode, 0);

    QDBusConnectionInterface *session = QDBusConnection::sessionBus().interface();
    const QDBusReply<void> started = session->startService(SimClasses::desktop().busName());
    QVERIFY2(started.isValid(), qPrintable(started.error().message()));
    const qint64 pid = bus().ownerPid(SimClasses::desktop().busName());
    QVERIFY(pid > 0);
    QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget(), copy);
}

void TestSimRegistration::everyNormalStartRegistersAgain()
{
    const SimRegistration registration = desktopRegistration();
    QVERIFY(!QFile::exists(registration.serviceFilePath()));
    QProcess normal;
    normal.start(QStringLiteral(DESKTOP_PROGRAM), {});
    QVERIFY(normal.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(registration.serviceFilePath()), 10000);
    QVERIFY(QFile::exists(registration.classRecordPath()));
    // Started by hand, it offers its class too.
    QVERIFY(bus().waitForOwner(SimClasses::desktop().busName()));
    QCOMPARE(bus().ownerPid(SimClasses::desktop().busName()), normal.processId());
    normal.kill();
    normal.waitForFinished();
}

VANTREL_PRIVATE_BUS_TEST_MAIN(TestSimRegistration)
#include "TestSimRegistration.moc"
