// The lab as a classroom installs it: a program folder under a prefix that
// learners cannot write, each learner's marks and notes in their own folder.
#include "mainwindow/NodeRoles.h"
#include "notewindow/TAnnotateDlg.h"
#include "mainwindow/TMainForm.h"
#include "notes/LearnerFiles.h"
#include "support/ScriptedAnswerer.h"
#include "platform/SettingsStore.h"

#include <QContextMenuEvent>
#include <QDirIterator>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <map>
#include <memory>

using namespace labnavigator;

namespace {

/** The installed program folder, with a trailing "/". */
QString installedAppDir()
{
    return QString::fromLocal8Bit(qgetenv("VANTREL_INSTALLED_APPDIR")) + u'/';
}

/** Every file under a folder with its size and time of change: what a run must leave alone. */
std::map<QString, std::pair<qint64, QDateTime>> snapshot(const QString &folder)
{
    std::map<QString, std::pair<qint64, QDateTime>> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files[info.filePath()] = {info.size(), info.lastModified()};
    }
    return files;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/** One learner: a home of their own that the programs find through the XDG variables. */
struct Learner
{
    Learner() { activate(); }
    void activate() const
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/share")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    }
    QString dataDir() const { return home.path() + QStringLiteral("/share/vantrel-lab"); }
    QString notesFile() const { return dataDir() + QStringLiteral("/VantrelUserNotes.xml"); }

    QTemporaryDir home;
};

/** The navigator's main window over a program folder, shown. */
struct Navigator
{
    explicit Navigator(const QString &appDir)
        : form(appDir, vantrel::SettingsStore(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + QStringLiteral("/settings.ini")))
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the navigator did not show");
    }
    QTreeWidget *labs() const { return form.findChild<QTreeWidget *>(QStringLiteral("tvTreeView")); }
    int mark(int row) const { return labs()->topLevelItem(row)->data(0, NodeRoles::StateMark).toInt(); }
    void markCompleted(int row)
    {
        const QPoint centre = labs()->visualItemRect(labs()->topLevelItem(row)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, labs()->viewport()->mapToGlobal(centre));
        QApplication::sendEvent(labs()->viewport(), &event);
        for (QAction *action : form.popupMenu()->actions()) {
            if (action->text() == QStringLiteral("Mark as Completed"))
                action->trigger();
        }
        form.popupMenu()->close();
    }

    TMainForm form;
};

bool saveNote(const QString &notesFile, const QString &labId, const QString &text)
{
    TAnnotateDlg dialog(notesFile);
    if (!dialog.LoadNote(labId))
        return false;
    dialog.show();
    dialog.memo()->setPlainText(text);
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("OKBut")), Qt::LeftButton);
    return dialog.result() == QDialog::Accepted;
}

QString noteOf(const QString &notesFile, const QString &labId)
{
    TAnnotateDlg dialog(notesFile);
    return dialog.LoadNote(labId) ? dialog.memo()->toPlainText() : QStringLiteral("(not loaded)");
}

} // namespace

class TestInstalledLab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installedNavigatorStartsForANewLearner();
    void eachLearnerKeepsTheirOwnMarksAndNotes();
    void notesOfAnOlderLayoutAreCarriedOverOnce();
    void unwritableLearnerFolderIsSaidAndTheLabStillWorks();

private:
    QString m_appDir;
};

void TestInstalledLab::initTestCase()
{
    m_appDir = installedAppDir();
    QVERIFY2(QFileInfo(m_appDir + QStringLiteral("labnavigator")).isExecutable(), qPrintable(m_appDir));
    QVERIFY(QFileInfo::exists(m_appDir + QStringLiteral("UserDATA/VantrelUserNotes.xml")));
}

void TestInstalledLab::installedNavigatorStartsForANewLearner()
{
    const auto before = snapshot(m_appDir);
    Learner learner;
    QProcess navigator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Ends once its window (and the course's first start-up page) has painted.
    environment.insert(QStringLiteral("VANTREL_FIRST_PAINT"), QStringLiteral("quit"));
    // No display in the environment: the switch names it, in the form the simulations take too.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    navigator.setProcessEnvironment(environment);
    navigator.start(m_appDir + QStringLiteral("labnavigator"), {QStringLiteral("-platform=offscreen")});
    QVERIFY(navigator.waitForFinished(120000));
    QVERIFY2(navigator.exitCode() == 0, navigator.readAllStandardError().constData());
    QVERIFY(navigator.readAllStandardOutput().startsWith("first-paint "));

    QCOMPARE(readFile(learner.notesFile()), readFile(m_appDir + QStringLiteral("UserDATA/VantrelUserNotes.xml")));
    QVERIFY(QFileInfo(learner.notesFile()).isWritable());
    QVERIFY(snapshot(m_appDir) == before);
}

void TestInstalledLab::eachLearnerKeepsTheirOwnMarksAndNotes()
{
    const auto before = snapshot(m_appDir);
    Learner first;
    QString error;
    QVERIFY2(LearnerFiles(m_appDir).prepare(&error), qPrintable(error));
    QString labId;
    {
        Navigator navigator(m_appDir);
        QCOMPARE(navigator.mark(0), 1);
        navigator.markCompleted(0);
        QCOMPARE(navigator.mark(0), 3);
        labId = navigator.form.SelectedLab()->Id;
        QVERIFY(saveNote(LearnerFiles(m_appDir).notesFile(), labId, QStringLiteral("bridge all site links first")));
    }
    QVERIFY(readFile(first.notesFile()).contains(QStringLiteral("id=\"%1\" simcomplete=\"true\"").arg(labId).toUtf8()));

    // The next sitting shows what was kept.
    {
        Navigator navigator(m_appDir);
        QCOMPARE(navigator.mark(0), 3);
        QCOMPARE(noteOf(LearnerFiles(m_appDir).notesFile(), labId), QStringLiteral("bridge all site links first"));
    }

    // A second learner of the same machine starts afresh.
    Learner second;
    QVERIFY2(LearnerFiles(m_appDir).prepare(&error), qPrintable(error));
    {
        Navigator navigator(m_appDir);
        QCOMPARE(navigator.mark(0), 1);
        QCOMPARE(noteOf(LearnerFiles(m_appDir).notesFile(), labId), QString());
    }
    first.activate();
    QCOMPARE(noteOf(LearnerFiles(m_appDir).notesFile(), labId), QStringLiteral("bridge all site links first"));
    QVERIFY(snapshot(m_appDir) == before);
}

void TestInstalledLab::notesOfAnOlderLayoutAreCarriedOverOnce()
{
    // An older, writable program folder that kept a learner's notes beside the program.
    QTemporaryDir older;
    const QString appDir = older.path() + u'/';
    QVERIFY(QDir(appDir).mkpath(QStringLiteral("UserDATA")));
    QVERIFY(QFile::copy(m_appDir + QStringLiteral("vantrel.xml"), appDir + QStringLiteral("vantrel.xml")));
    const QByteArray kept = R"(<?xml version="1.0"?><root><annotation id="old-lab" simcomplete="true"><![CDATA[kept]]></annotation></root>)";
    QFile notes(appDir + QStringLiteral("UserDATA/VantrelUserNotes.xml"));
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write(kept) == kept.size());
    notes.close();

    Learner learner;
    QString error;
    QVERIFY2(LearnerFiles(appDir).prepare(&error), qPrintable(error));
    QCOMPARE(readFile(learner.notesFile()), kept);
    QCOMPARE(LearnerFiles(appDir).notesFile(), learner.notesFile());

    // Once carried over, the learner's own store is the one kept; the old file stays as it was.
    QVERIFY(saveNote(learner.notesFile(), QStringLiteral("old-lab"), QStringLiteral("changed")));
    QVERIFY(LearnerFiles(appDir).prepare(&error));
    QCOMPARE(noteOf(LearnerFiles(appDir).notesFile(), QStringLiteral("old-lab")), QStringLiteral("changed"));
    QCOMPARE(readFile(appDir + QStringLiteral("UserDATA/VantrelUserNotes.xml")), kept);
}

void TestInstalledLab::unwritableLearnerFolderIsSaidAndTheLabStillWorks()
{
    // A data home that is a file: no folder can be made under it, whoever runs the test.
    QTemporaryFile blocker;
    QVERIFY(blocker.open());
    Learner learner;
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName()));
    QString error;
    QVERIFY(!LearnerFiles(m_appDir).prepare(&error));
    QVERIFY2(error.startsWith(QStringLiteral("Your marks and notes cannot be kept on this computer: ")), qPrintable(error));
    QVERIFY(error.endsWith(QStringLiteral("You can still do every lab.")));

    // The labs still list, with the shipped store's marks.
    vantrel::ScriptedAnswerer answers;
    Navigator navigator(m_appDir);
    QVERIFY(navigator.labs()->topLevelItemCount() > 0);
    QCOMPARE(navigator.mark(0), 1);
    QVERIFY(answers.shown().isEmpty());
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    TestInstalledLab test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestInstalledLab.moc"
