#pragma once

#include "browser/BrowserModule.h"
#include "catalog/Catalogue.h"
#include "support/PrivateBus.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

/**
 * A program folder for one test: a catalogue, a notes store and a report
 * template written from text, in the folder names the shipped course uses,
 * with the catalogue's records loaded as the main window loads them,
 * and a learner's home of its own: while the fixture lives, the programs find
 * their settings and the learner's data folder (notes store, generated pages)
 * inside it through XDG_CONFIG_HOME and XDG_DATA_HOME, as a learner's session
 * would give them, instead of in the shared test-mode folders. A test whose
 * programs share a private bus's home keeps that home instead.
 */
class NavigatorFixture
{
public:
    enum class Home { OwnFolders, Inherited };

    explicit NavigatorFixture(Home home = Home::OwnFolders)
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("UserDATA"));
        if (home == Home::OwnFolders) {
            QDir(m_dir.path()).mkpath(QStringLiteral("home/config"));
            qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/home/share")));
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/home/config")));
            QStandardPaths::setTestModeEnabled(false);
            m_leftTestMode = true;
        }
        m_dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vantrel-lab");
        QDir().mkpath(m_dataDir);
    }
    ~NavigatorFixture()
    {
        if (m_leftTestMode)
            QStandardPaths::setTestModeEnabled(true);
    }
    Q_DISABLE_COPY_MOVE(NavigatorFixture)

    /** The folder with a trailing "/", as the program's AppDir. */
    QString appDir() const { return m_dir.path() + u'/'; }
    QString path(const QString &relative) const { return appDir() + relative; }
    QString catalogueFile() const { return path(QStringLiteral("vantrel.xml")); }
    /** The learner's data folder, as the programs find it through XDG_DATA_HOME. */
    QString dataDir() const { return m_dataDir; }
    QString notesFile() const { return m_dataDir + QStringLiteral("/VantrelUserNotes.xml"); }
    QString templateFile() const { return path(QStringLiteral("UserDATA/PROGRESSREPORTTEMPLATE.HTM")); }
    QString reportFile() const { return m_dataDir + QStringLiteral("/PROGRESSREPORT.HTM"); }
    QString solutionPage() const { return m_dataDir + QStringLiteral("/SOLUTION.HTM"); }

    void write(const QString &relative, const QByteArray &bytes) const { writeAt(path(relative), bytes); }
    void writeAt(const QString &absolutePath, const QByteArray &bytes) const
    {
        QFile file(absolutePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture file %s", qPrintable(absolutePath));
    }
    void writeCatalogue(const QByteArray &xml) const { write(QStringLiteral("vantrel.xml"), xml); }
    /** Reads the catalogue file into records, as the main window does; false when it does not load. */
    bool loadCatalogue() { return m_catalogue.LoadLabs(catalogueFile()); }
    const labnavigator::Catalogue &catalogue() const { return m_catalogue; }
    /** The record of the first lab with this id in the loaded catalogue, as the main window hands it on; nullptr when none. */
    labnavigator::TLab *labRecord(const QString &id) const
    {
        for (const auto &course : m_catalogue.Courses())
            for (const auto &topic : course->Topics)
                for (const auto &lab : topic->Labs)
                    if (lab->Id == id)
                        return lab.get();
        return nullptr;
    }
    void writeNotes(const QByteArray &xml) const { writeAt(notesFile(), xml); }
    void writeTemplate(const QByteArray &html) const { write(QStringLiteral("UserDATA/PROGRESSREPORTTEMPLATE.HTM"), html); }

    QByteArray read(const QString &absolutePath) const
    {
        QFile file(absolutePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /** Two subjects: the second disabled, with a disabled topic and labs of every kind. */
    static QByteArray sampleCatalogue()
    {
        return R"(<?xml version="1.0" encoding="UTF-8"?>
<vantrel>
  <courses>
    <course>
      <title>Sites</title>
      <information>About sites</information>
      <topic>
        <title>Creating Sites</title>
        <lab id="site1"/>
        <lab id="nores"/>
        <lab id="movie1"/>
        <lab id="odd1" enabled="false"/>
      </topic>
      <topic>
        <title>Links</title>
        <lab id="link1"/>
      </topic>
    </course>
    <course enabled="FALSE">
      <title>Later</title>
      <information>Not yet</information>
      <topic enabled="0">
        <title>Hidden Topic</title>
        <lab id="shell1"/>
      </topic>
    </course>
  </courses>
  <resources>
    <resource id="site1"><title>Create a Site</title><href>labs/site1.htm</href><simref type="simulation"/></resource>
    <resource id="movie1"><title>Watch a Site</title><href>labs/movie1.htm</href><simref type="director"/></resource>
    <resource id="odd1"><title>Odd Kind</title><href>odd1.htm</href><simref type="other"/></resource>
    <resource id="link1"><title>Create a Link</title><href>labs/link1.htm</href><simref type="simulation"/></resource>
    <resource id="shell1"><title>Open a Tool</title><href>labs/shell1.htm</href><simref type="shell"/></resource>
    <resource id="site1"><title>Second Site Resource</title><href>x.htm</href><simref type="director"/></resource>
  </resources>
</vantrel>
)";
    }

    static QByteArray emptyNotes() { return "<?xml version=\"1.0\"?>\n<root />\n"; }

private:
    QTemporaryDir m_dir;
    QString m_dataDir;
    labnavigator::Catalogue m_catalogue;
    bool m_leftTestMode = false;
};

/** Whether a navigator test's programs talk over a private session bus. */
enum class NavigatorTestBus { None, Private };

/**
 * main() of a navigator test: the application (after the private bus, when
 * asked for) and the browser module of the build's program folder. Standard
 * paths are in test mode (a fixture gives a test a learner's home of its own),
 * except on a private bus, whose home this program shares with the programs
 * the bus starts.
 */
template<class TestObject>
int RunNavigatorTest(int argc, char *argv[], NavigatorTestBus sessionBus = NavigatorTestBus::None)
{
    std::optional<vantrel::PrivateBus> bus;
    if (sessionBus == NavigatorTestBus::Private && !bus.emplace().start())
        return 1;
    QApplication application(argc, argv);
    labnavigator::SetBrowserModuleFolder(QStringLiteral(LABNAVIGATOR_APPDIR));
    QStandardPaths::setTestModeEnabled(sessionBus == NavigatorTestBus::None);
    TestObject test;
    const int result = QTest::qExec(&test, argc, argv);
    if (bus)
        bus->endPeers();
    return result;
}

#define VANTREL_NAVIGATOR_TEST_MAIN(TestObject)                                                                       \
    int main(int argc, char *argv[]) { return RunNavigatorTest<TestObject>(argc, argv); }
#define VANTREL_NAVIGATOR_BUS_TEST_MAIN(TestObject)                                                                   \
    int main(int argc, char *argv[]) { return RunNavigatorTest<TestObject>(argc, argv, NavigatorTestBus::Private); }
