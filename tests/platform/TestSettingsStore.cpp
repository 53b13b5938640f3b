#include "platform/Settings.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_home.isValid()); m_path = m_home.filePath("cfg/MARROWIND/QUENDAL/VANTREL.ini"); }
    void cleanup() { QDir(m_home.filePath("cfg")).removeRecursively(); }

    void readsTheStoredTextAsInteger_data();
    void readsTheStoredTextAsInteger();
    void missingFileGivesDefaultsAndWriteCreatesTheKey();
    void storesEveryValueAsText();
    void keepsOtherSectionsAndValuesOnWrite();
    void valuesWithLineBreaksSurvive();
    void textIsKeptExactly_data();
    void textIsKeptExactly();
    void namesThatCannotBeReadBackAreRefused_data();
    void namesThatCannotBeReadBackAreRefused();
    void tableDefaultsAndGarbage_data();
    void tableDefaultsAndGarbage();
    void garbledFileGivesWhatItCanAndIsRepairedOnWrite();
    void unreadableFileIsNeitherReadNorOverwritten();
    void defaultFileFollowsTheUsersConfigFolder();

private:
    void writeRaw(const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readRaw() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_home;
    QString m_path;
};

void TestSettingsStore::readsTheStoredTextAsInteger_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("integer");
    QTest::addColumn<bool>("boolean");
    // Default for both reads below: integer 5, Boolean true.
    QTest::newRow("zero is false") << QByteArray("0") << 0 << false;
    QTest::newRow("one is true") << QByteArray("1") << 1 << true;
    QTest::newRow("any other number is true") << QByteArray("7") << 7 << true;
    QTest::newRow("negative number") << QByteArray("-3") << -3 << true;
    QTest::newRow("not a number takes the default") << QByteArray("yes") << 5 << true;
    QTest::newRow("empty takes the default") << QByteArray("") << 5 << true;
    QTest::newRow("decimal point is not an integer") << QByteArray("1.5") << 5 << true;
}

void TestSettingsStore::readsTheStoredTextAsInteger()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, integer);
    QFETCH(bool, boolean);
    writeRaw("[Misc]\nSimCloseReminder=" + stored + "\n");
    SettingsStore store(m_path);
    QCOMPARE(store.readInteger("Misc", "SimCloseReminder", 5), integer);
    QCOMPARE(store.readBool("Misc", "SimCloseReminder", true), boolean);
}

void TestSettingsStore::missingFileGivesDefaultsAndWriteCreatesTheKey()
{
    SettingsStore store(m_path);
    QCOMPARE(store.readInteger("LabView", "ZoomLevel", 2), 2);
    QCOMPARE(store.readBool("Misc", "RegSimsV2_24", true), true);
    QCOMPARE(store.readString("Misc", "Missing", "fallback"), QString("fallback"));
    QVERIFY(!QFile::exists(m_path));

    QVERIFY(store.writeBool("Misc", "RegSimsV2_24", false));
    QVERIFY(QFile::exists(m_path));
    QCOMPARE(store.readString("Misc", "RegSimsV2_24"), QString("0"));
    QCOMPARE(store.readBool("Misc", "RegSimsV2_24", true), false);
}

void TestSettingsStore::storesEveryValueAsText()
{
    SettingsStore store(m_path);
    QVERIFY(store.writeInteger("LabView", "ZoomLevel", 4));
    QVERIFY(store.writeBool("Misc", "SimCloseReminder", true));
    QCOMPARE(store.readString("LabView", "ZoomLevel"), QString("4"));
    QCOMPARE(store.readString("Misc", "SimCloseReminder"), QString("1"));
    // A second store on the same file (another program) sees the values.
    QCOMPARE(SettingsStore(m_path).readInteger("LabView", "ZoomLevel", 2), 4);
}

void TestSettingsStore::keepsOtherSectionsAndValuesOnWrite()
{
    SettingsStore store(m_path);
    QVERIFY(store.writeString("Misc", "SimCloseReminder", "0"));
    QVERIFY(store.writeString("Misc", "RegSimsV2_24", "1"));
    QVERIFY(store.writeString("LabView", "ZoomLevel", "3"));
    QVERIFY(store.writeString("Misc", "SimCloseReminder", "1"));
    QCOMPARE(store.readString("Misc", "SimCloseReminder"), QString("1"));
    QCOMPARE(store.readString("Misc", "RegSimsV2_24"), QString("1"));
    QCOMPARE(store.readString("LabView", "ZoomLevel"), QString("3"));
    QCOMPARE(store.readString("LabView", "SimCloseReminder", "none"), QString("none"));
}

void TestSettingsStore::valuesWithLineBreaksSurvive()
{
    SettingsStore store(m_path);
    const QString text = "first line\nsecond \\ line\r\n[Fake]\nX=1";
    QVERIFY(store.writeString("Notes", "Text", text));
    QCOMPARE(store.readString("Notes", "Text"), text);
    QCOMPARE(store.readString("Fake", "X", "absent"), QString("absent"));
}

void TestSettingsStore::garbledFileGivesWhatItCanAndIsRepairedOnWrite()
{
    writeRaw(QByteArray("\x00\xff\xfe garbage\n[Misc\nSimCloseReminder=0\n[LabView]\nZoomLevel=1\n=orphan\n", 62));
    SettingsStore store(m_path);
    QCOMPARE(store.readBool("Misc", "SimCloseReminder", true), true);
    QCOMPARE(store.readInteger("LabView", "ZoomLevel", 2), 1);

    QVERIFY(store.writeBool("Misc", "SimCloseReminder", false));
    QCOMPARE(store.readBool("Misc", "SimCloseReminder", true), false);
    QCOMPARE(store.readInteger("LabView", "ZoomLevel", 2), 1);
    QVERIFY(!readRaw().contains("garbage"));
}

void TestSettingsStore::unreadableFileIsNeitherReadNorOverwritten()
{
    // A folder where the file should be cannot be opened, even by root.
    QVERIFY(QDir().mkpath(m_path));
    SettingsStore store(m_path);
    QCOMPARE(store.readInteger("LabView", "ZoomLevel", 2), 2);
    QVERIFY(!store.writeInteger("LabView", "ZoomLevel", 3));
    QVERIFY(QFileInfo(m_path).isDir());
}

void TestSettingsStore::defaultFileFollowsTheUsersConfigFolder()
{
    qputenv("XDG_CONFIG_HOME", m_home.filePath("cfg").toUtf8());
    QCOMPARE(SettingsStore::defaultFilePath(), m_path);
    SettingsStore store;
    QVERIFY(store.writeBool("Misc", "SimCloseReminder", false));
    QCOMPARE(SettingsStore(m_path).readString("Misc", "SimCloseReminder"), QString("0"));
}

void TestSettingsStore::textIsKeptExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("trailing blanks") << "Name" << "abc  ";
    QTest::newRow("leading blanks and tab") << "Name" << " \tabc";
    QTest::newRow("only blanks") << "Name" << "   ";
    QTest::newRow("name with a leading blank") << " Name" << "x";
    QTest::newRow("name with a trailing blank") << "Name " << "y";
    QTest::newRow("brackets and semicolon in the value") << "Name" << "[x];y";
}

void TestSettingsStore::textIsKeptExactly()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    SettingsStore store(m_path);
    QVERIFY(store.writeString("Misc", name, value));
    QCOMPARE(SettingsStore(m_path).readString("Misc", name, "missing"), value);
}

void TestSettingsStore::namesThatCannotBeReadBackAreRefused_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty name") << "Misc" << "";
    QTest::newRow("blank name") << "Misc" << "  ";
    QTest::newRow("looks like a section") << "Misc" << "[Other]";
    QTest::newRow("looks like a comment") << "Misc" << " ;note";
    QTest::newRow("equals sign") << "Misc" << "a=b";
    QTest::newRow("line break") << "Misc" << "a\nb";
    QTest::newRow("section with blanks around") << " Misc" << "Name";
    QTest::newRow("section with a bracket") << "Mi]sc" << "Name";
}

void TestSettingsStore::namesThatCannotBeReadBackAreRefused()
{
    QFETCH(QString, section);
    QFETCH(QString, name);
    SettingsStore store(m_path);
    QVERIFY(!store.writeString(section, name, "value"));
    QVERIFY(!QFile::exists(m_path));
}

void TestSettingsStore::tableDefaultsAndGarbage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("reminder");
    QTest::addColumn<bool>("registration");
    QTest::addColumn<int>("zoom");
    QTest::newRow("no file: the defaults") << QByteArray() << true << true << 2;
    QTest::newRow("stored values") << QByteArray("[Misc]\nSimCloseReminder=0\nRegSimsV2_24=0\n[LabView]\nZoomLevel=4\n")
                                   << false << false << 4;
    QTest::newRow("garbage counts as the default")
        << QByteArray("[Misc]\nSimCloseReminder=off\nRegSimsV2_24=no\n[LabView]\nZoomLevel=big\n") << true << true << 2;
}

void TestSettingsStore::tableDefaultsAndGarbage()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, reminder);
    QFETCH(bool, registration);
    QFETCH(int, zoom);
    if (!file.isEmpty())
        writeRaw(file);
    const SettingsStore store(m_path);
    QCOMPARE(Settings::readBool(Settings::SimCloseReminder, store), reminder);
    QCOMPARE(Settings::readBool(Settings::RegisterSimulations, store), registration);
    QCOMPARE(Settings::readInteger(Settings::ZoomLevel, store), zoom);
    QCOMPARE(Settings::readString(Settings::ServicePassword, store), QString("Quendal-Svc-2000"));
    QVERIFY(Settings::writeInteger(Settings::ZoomLevel, 0, store));
    QCOMPARE(Settings::readInteger(Settings::ZoomLevel, store), 0);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "TestSettingsStore.moc"
