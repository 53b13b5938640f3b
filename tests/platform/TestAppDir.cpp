#include "platform/AppDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;

class TestAppDir : public QObject
{
    Q_OBJECT

private slots:
    void resolvesComponentsIgnoringCase_data();
    void resolvesComponentsIgnoringCase();
    void exactMatchWinsOverOtherCase();
    void programFolderEndsWithSeparator();

private:
    QTemporaryDir m_base;
};

void TestAppDir::resolvesComponentsIgnoringCase_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected");
    QTest::newRow("forward slashes, other case") << "userdata/vantrelusernotes.XML" << "UserDATA/VantrelUserNotes.xml";
    QTest::newRow("backslashes") << "USERDATA\\VantrelUserNotes.xml" << "UserDATA/VantrelUserNotes.xml";
    QTest::newRow("mixed and doubled separators") << "resources\\\\Shocked/solutionTEMPLATE.htm" << "RESOURCES/SHOCKED/SOLUTIONTEMPLATE.HTM";
    QTest::newRow("file still to be created keeps its spelling") << "USERDATA/ProgressReport.htm" << "UserDATA/ProgressReport.htm";
    QTest::newRow("missing folder keeps the rest as written") << "New/Sub/File.txt" << "New/Sub/File.txt";
}

void TestAppDir::resolvesComponentsIgnoringCase()
{
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    QVERIFY(QDir(m_base.path()).mkpath("UserDATA"));
    QVERIFY(QDir(m_base.path()).mkpath("RESOURCES/SHOCKED"));
    for (const char *file : {"UserDATA/VantrelUserNotes.xml", "RESOURCES/SHOCKED/SOLUTIONTEMPLATE.HTM"}) {
        QFile f(m_base.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(AppDir::resolve(relative, m_base.path()), m_base.path() + '/' + expected);
}

void TestAppDir::exactMatchWinsOverOtherCase()
{
    QTemporaryDir base;
    QVERIFY(QDir(base.path()).mkpath("Data"));
    QVERIFY(QDir(base.path()).mkpath("data"));
    QCOMPARE(AppDir::resolve("data", base.path()), base.path() + "/data");
    QCOMPARE(AppDir::resolve("Data", base.path()), base.path() + "/Data");
}

void TestAppDir::programFolderEndsWithSeparator()
{
    QCOMPARE(AppDir::path(), QCoreApplication::applicationDirPath() + '/');
}

QTEST_GUILESS_MAIN(TestAppDir)
#include "TestAppDir.moc"
