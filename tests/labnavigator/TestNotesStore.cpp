// The notes store: flags and marks, notes kept exactly, the load error, and saves
// that never leave a damaged or half-written file; the "My Notes" dialog over it.
#include "support/NavigatorFixture.h"

#include "notewindow/TAnnotateDlg.h"
#include "notes/NoteSession.h"
#include "notes/NotesStore.h"
#include "support/ScriptedAnswerer.h"

#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace labnavigator;

namespace {

// The exact message every load failure is expected to give, whatever made the load fail.
const QString LoadError = QStringLiteral("Cannot load UserData\\VantreluserNotes.xml.  Recheck Installation.");

/** Lets writes beyond limit bytes fail, as on a full disk, while it lives. */
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
        // test process.
        std::signal(SIGXFSZ, SIG_IGN);
        // The old limits are kept so the destructor restores them when the scope ends, even if a
        // check inside returns early.
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limited = m_saved;
        // Only the soft limit is lowered; the hard limit stays, which lets the destructor raise
        // the soft limit back.
        limited.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

// Finds the first annotation under root whose id equals the text, or a null node if none matches.
// The id is pasted inside double quotes in the XPath, so ids used here must not contain one.
pugi::xml_node Entry(pugi::xml_document &document, const char *id)
{
    return document.select_node((std::string("//root/annotation[@id=\"") + id + "\"]").c_str()).node();
}

} // namespace

class TestNotesStore : public QObject
{
    Q_OBJECT

private slots:
    void flagRule_data();
    void flagRule();
    void marksFollowFlags();
    void checkedMarkBesideTheMarks();
    void markingCreatesEntryInOrder();
    void firstOfDuplicateEntries();
    void noteKeptExactly_data();
    void noteKeptExactly();
    void loadErrorWritesNothing_data();
    void loadErrorWritesNothing();
    void fullDiskLeavesFileWhole();
    void killDuringSaveLeavesFileWhole();
    void notesDialogOkAndCancel();
    void notesDialogEnterAddsNoLineAndFailedSaveKeepsText();
    void notesDialogWithUnloadableStore();
};

void TestNotesStore::flagRule_data()
{
    QTest::addColumn<QByteArray>("attribute");
    QTest::addColumn<bool>("set");
    // Missing, empty, false in any case and 0 leave the flag unset; any other text, including 1
    // and yes, sets it.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("true") << QByteArray("simcomplete=\"true\"") << true;
    QTest::newRow("false") << QByteArray("simcomplete=\"false\"") << false;
    QTest::newRow("FALSE") << QByteArray("simcomplete=\"FALSE\"") << false;
    QTest::newRow("zero") << QByteArray("simcomplete=\"0\"") << false;
    QTest::newRow("one") << QByteArray("simcomplete=\"1\"") << true;
    QTest::newRow("empty") << QByteArray("simcomplete=\"\"") << false;
    QTest::newRow("other text") << QByteArray("simcomplete=\"yes\"") << true;
}

void TestNotesStore::flagRule()
{
    QFETCH(QByteArray, attribute);
    QFETCH(bool, set);
    pugi::xml_document document;
    // The attribute text is spliced into the tag, so the missing row gives an element with only
    // its id.
    const QByteArray xml = "<root><annotation id=\"l\" " + attribute + "><![CDATA[]]></annotation></root>";
    QVERIFY(document.load_string(xml.constData()));
    QCOMPARE(IsFlagSet(Entry(document, "l").attribute("simcomplete")), set);
}

void TestNotesStore::marksFollowFlags()
{
    NavigatorFixture fixture;
    fixture.writeNotes(R"(<root>
  <annotation id="none"><![CDATA[]]></annotation>
  <annotation id="sim" simcomplete="true"><![CDATA[]]></annotation>
  <annotation id="sol" solcomplete="true"><![CDATA[]]></annotation>
  <annotation id="both" solcomplete="true" simcomplete="true"><![CDATA[]]></annotation>
</root>)");
    const NotesStore store(fixture.notesFile());
    QString error;
    // Marks come back in the order of the ids asked for, and an id with no entry reads as Unread.
    const auto marks = store.marks({"missing", "none", "sim", "sol", "both"}, &error);
    QVERIFY(marks);
    // Either flag alone gives PartlyDone; both together give Completed.
    QCOMPARE(*marks, (std::vector<LabMark>{LabMark::Unread, LabMark::Unread, LabMark::PartlyDone, LabMark::PartlyDone,
                                           LabMark::Completed}));

    // Adding the second flag completes the lab; unmarking brings it back without losing the entry's note.
    QVERIFY(store.SetSolComplete("sim", true, &error));
    QCOMPARE(store.marks({"sim"}, &error)->front(), LabMark::Completed);
    QVERIFY(store.SetSimComplete("sim", false, &error) && store.SetSolComplete("sim", false, &error));
    QCOMPARE(store.marks({"sim"}, &error)->front(), LabMark::Unread);
    // Unmarking writes false values rather than removing the attributes, keeping the order id,
    // simcomplete, solcomplete.
    QVERIFY(fixture.read(fixture.notesFile()).contains("<annotation id=\"sim\" simcomplete=\"false\" solcomplete=\"false\">"));
}

void TestNotesStore::checkedMarkBesideTheMarks()
{
    NavigatorFixture fixture;
    // A store from before the mark loads: no lab is checked.
    fixture.writeNotes(R"(<root><annotation id="sim" simcomplete="true"><![CDATA[note]]></annotation></root>)");
    const NotesStore store(fixture.notesFile());
    QString error;
    // standings pairs each mark with its checked state; an id with no entry gives Unread and
    // unchecked.
    QCOMPARE(*store.standings({"sim", "new"}, &error),
             (std::vector<LabStanding>{{LabMark::PartlyDone, false}, {LabMark::Unread, false}}));

    QVERIFY(store.SetChecked("sim", true, &error));
    // Checking an id that has no entry succeeds as well.
    QVERIFY(store.SetChecked("new", true, &error));
    QCOMPARE(*store.standings({"sim", "new"}, &error),
             (std::vector<LabStanding>{{LabMark::PartlyDone, true}, {LabMark::Unread, true}}));
    QVERIFY(store.SetChecked("sim", false, &error));
    QCOMPARE(store.standings({"sim"}, &error)->front(), (LabStanding{LabMark::PartlyDone, false}));

    // What a reader that knows only the entry's own attributes sees: the same marks and notes.
    pugi::xml_document document;
    QVERIFY(document.load_buffer(fixture.read(fixture.notesFile()).constData(), size_t(fixture.read(fixture.notesFile()).size())));
    QCOMPARE(MarkOf(Entry(document, "sim")), LabMark::PartlyDone);
    QCOMPARE(ReadNote(Entry(document, "sim")), QString("note"));
    // Checking a new lab creates an entry whose first child is still a CDATA note.
    QCOMPARE(Entry(document, "new").first_child().type(), pugi::node_cdata);
    QCOMPARE(MarkOf(Entry(document, "new")), LabMark::Unread);
}

void TestNotesStore::markingCreatesEntryInOrder()
{
    NavigatorFixture fixture;
    fixture.writeNotes("<root><annotation id=\"old\" simcomplete=\"true\"><![CDATA[kept]]></annotation></root>");
    const NotesStore store(fixture.notesFile());
    QString error;
    // Both calls name a lab with no entry: the first creates it and the second adds to it. Passing
    // false still creates the entry.
    QVERIFY(store.SetSolComplete("new", false, &error));
    QVERIFY(store.SetSimComplete("new", false, &error));

    pugi::xml_document document;
    QVERIFY(document.load_file(QFile::encodeName(fixture.notesFile()).constData()));
    const pugi::xml_node root = document.document_element();
    // The new entry is appended after the existing one, which keeps its place and its note.
    QCOMPARE(QString::fromUtf8(root.first_child().attribute("id").value()), QStringLiteral("old"));
    QCOMPARE(ReadNote(root.first_child()), QStringLiteral("kept"));
    const pugi::xml_node added = root.last_child();
    QCOMPARE(added, Entry(document, "new"));
    // Attributes in the order written: id, then the first flag written.
    QStringList attributes;
    for (const pugi::xml_attribute attribute : added.attributes())
        attributes << QString::fromUtf8(attribute.name()) + u'=' + QString::fromUtf8(attribute.value());
    QCOMPARE(attributes, QStringList({"id=new", "solcomplete=false", "simcomplete=false"}));
    // Even an empty note is stored as a CDATA child.
    QCOMPARE(added.first_child().type(), pugi::node_cdata);
    QVERIFY(ReadNote(added).isEmpty());
}

void TestNotesStore::firstOfDuplicateEntries()
{
    NavigatorFixture fixture;
    fixture.writeNotes("<root><annotation id=\"d\"><![CDATA[first]]></annotation>"
                       "<annotation id=\"d\" simcomplete=\"true\" solcomplete=\"true\"><![CDATA[second]]></annotation></root>");
    const NotesStore store(fixture.notesFile());
    QString error;
    // With two entries sharing an id only the first is read: it has no flags, so the mark is
    // Unread though the second has both.
    QCOMPARE(store.marks({"d"}, &error)->front(), LabMark::Unread);
    QVERIFY(store.SetSimComplete("d", true, &error));
    // Writes go to the first entry too.
    QCOMPARE(store.marks({"d"}, &error)->front(), LabMark::PartlyDone);
    // The session takes its own store, and LoadNote reads the text of the first entry with the id.
    NoteSession session{NotesStore(fixture.notesFile())};
    QVERIFY(session.LoadNote("d", &error));
    QCOMPARE(session.text(), QStringLiteral("first"));
    // The second entry keeps its flags and note as they were.
    QVERIFY(fixture.read(fixture.notesFile()).contains("simcomplete=\"true\" solcomplete=\"true\"><![CDATA[second]]>"));
}

void TestNotesStore::noteKeptExactly_data()
{
    QTest::addColumn<QString>("note");
    // The rows cover text that a single CDATA section cannot hold as it is: ']]>' inside the note,
    // a note ending in brackets, markup characters, blanks that must not be trimmed, and
    // characters outside the basic plane.
    QTest::newRow("empty") << QString();
    QTest::newRow("markup characters") << QStringLiteral("<b>&amp; \"quoted\" 'single' & < >");
    QTest::newRow("CDATA end inside") << QStringLiteral("a]]>b]]]]>c<![CDATA[d]]>");
    QTest::newRow("ends with brackets") << QStringLiteral("x]]");
    QTest::newRow("line breaks and blanks") << QStringLiteral("  first line\nsecond\n\n\tthird  \n");
    QTest::newRow("non-ASCII") << QStringLiteral("Sit\u00e9 \u4e2d\u6587 \U0001F600");
}

void TestNotesStore::noteKeptExactly()
{
    QFETCH(QString, note);
    NavigatorFixture fixture;
    fixture.writeNotes(NavigatorFixture::emptyNotes());
    QString error;
    NoteSession writing{NotesStore(fixture.notesFile())};
    QVERIFY(writing.LoadNote("lab", &error));
    // QVERIFY2 shows the store's error text if the commit fails.
    QVERIFY2(writing.commit(note, &error), qPrintable(error));

    // A new session on a new store reads the note back from the file itself.
    NoteSession reading{NotesStore(fixture.notesFile())};
    QVERIFY(reading.LoadNote("lab", &error));
    QCOMPARE(reading.text(), note);
    // Written again over a split note, the text still comes back whole and once.
    QVERIFY(reading.commit(note + QStringLiteral("!"), &error));
    NoteSession again{NotesStore(fixture.notesFile())};
    QVERIFY(again.LoadNote("lab", &error));
    QCOMPARE(again.text(), note + QStringLiteral("!"));
}

void TestNotesStore::loadErrorWritesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    // Each row is a notes file the store cannot load: absent, not well-formed, with a top element
    // other than root, or empty.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not well-formed") << QByteArray("<root><annotation id=\"a\"></root>") << true;
    QTest::newRow("no root element") << QByteArray("<notes><annotation id=\"a\"/></notes>") << true;
    QTest::newRow("empty file") << QByteArray() << true;
}

void TestNotesStore::loadErrorWritesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    NavigatorFixture fixture;
    if (exists)
        fixture.writeNotes(content);
    const NotesStore store(fixture.notesFile());
    QString error;
    // Every operation refuses and sets the same message. error is cleared between calls, so the
    // second failure is seen to set it again.
    QVERIFY(!store.SetSimComplete("a", true, &error));
    QCOMPARE(error, LoadError);
    error.clear();
    QVERIFY(!store.marks({"a"}, &error));
    QCOMPARE(error, LoadError);
    NoteSession session{NotesStore(fixture.notesFile())};
    QVERIFY(!session.LoadNote("a", &error));
    // A commit after a failed LoadNote fails too.
    QVERIFY(!session.commit("text", &error));
    // No failure creates the file or changes its bytes.
    QCOMPARE(QFile::exists(fixture.notesFile()), exists);
    if (exists)
        QCOMPARE(fixture.read(fixture.notesFile()), content);
}

void TestNotesStore::fullDiskLeavesFileWhole()
{
    NavigatorFixture fixture;
    fixture.writeNotes("<root><annotation id=\"a\" simcomplete=\"true\"><![CDATA[old note]]></annotation></root>");
    const QByteArray before = fixture.read(fixture.notesFile());
    QString error;
    NoteSession session{NotesStore(fixture.notesFile())};
    QVERIFY(session.LoadNote("a", &error));
    {
        // The 4096-byte limit is far below the 100000-character note, so the save runs out of room
        // partway.
        const FileSizeLimit full(4096);
        QVERIFY(!session.commit(QString(100000, u'x'), &error));
    }
    // The message begins with 'Cannot save '; the rest is not checked here.
    QVERIFY(error.startsWith(QStringLiteral("Cannot save ")));
    QCOMPARE(fixture.read(fixture.notesFile()), before);
    // Only the notes file is left in the data folder, so no second file written during the save
    // remains.
    QCOMPARE(QDir(fixture.dataDir()).entryList(QDir::Files), QStringList({"VantrelUserNotes.xml"}));
}

void TestNotesStore::killDuringSaveLeavesFileWhole()
{
    NavigatorFixture fixture;
    fixture.writeNotes(NavigatorFixture::emptyNotes());
    const QDir folder(fixture.dataDir());
    // loadsWhole accepts only what a whole save can leave: no note, or one of the saver's two
    // complete notes. A truncated or mixed note fails.
    const auto loadsWhole = [&] {
        QString error;
        NoteSession session{NotesStore(fixture.notesFile())};
        if (!session.LoadNote("lab", &error))
            return false;
        const QString note = session.text();
        return note.isEmpty() || note == QString(400000, u'a') || note == QString(600000, u'b');
    };
    // While a saver saves a large note again and again, a reader always finds
    // the file whole; the saver is killed the moment it is seen writing.
    for (int round = 1; round <= 3; ++round) {
        QProcess saver;
        // NOTES_SAVER_PROGRAM runs as a separate process given the notes file; its first output is
        // awaited before the watching starts.
        saver.start(QStringLiteral(NOTES_SAVER_PROGRAM), {fixture.notesFile()});
        QVERIFY(saver.waitForStarted());
        QVERIFY(saver.waitForReadyRead(10000));
        bool killedWhileWriting = false;
        QElapsedTimer watching;
        watching.start();
        while (!killedWhileWriting && watching.elapsed() < 3000) {
            // A second file in the data folder means a save is under way. The saver is killed
            // then, so the case tested is a write cut off partway.
            if (folder.entryList(QDir::Files).size() > 1) {
                saver.kill();
                killedWhileWriting = true;
            }
            // The reader checks on every pass, both before and after the kill.
            QVERIFY2(loadsWhole(), "a reader found the notes file half-written");
        }
        // This kill ends the saver in rounds where no second file was seen within the three
        // seconds.
        saver.kill();
        QVERIFY(saver.waitForFinished());
        // After the kill the file must still load as one of the complete texts.
        QVERIFY2(loadsWhole(), "the notes file was left damaged");
    }
}

void TestNotesStore::notesDialogOkAndCancel()
{
    NavigatorFixture fixture;
    fixture.writeNotes(NavigatorFixture::emptyNotes());
    const QByteArray before = fixture.read(fixture.notesFile());
    TAnnotateDlg dialog(fixture.notesFile());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("My Notes"));
    QCOMPARE(dialog.objectName(), QStringLiteral("AnnotateDlg"));
    // The dialog has no close button in its title bar, which leaves OK and Cancel as its ways out.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("OKBut"));
    auto *cancel = dialog.findChild<QPushButton *>(QStringLiteral("CancelBut"));
    QVERIFY(ok && cancel);

    // Cancel on a lab without an entry leaves the file as it was.
    QVERIFY(dialog.LoadNote("new"));
    dialog.show();
    dialog.memo()->setPlainText("unsaved");
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Cancel writes nothing, so the file keeps its exact bytes.
    QCOMPARE(fixture.read(fixture.notesFile()), before);

    // OK with an empty memo adds an entry with only the id and an empty note.
    QVERIFY(dialog.LoadNote("new"));
    QVERIFY(dialog.memo()->toPlainText().isEmpty());
    dialog.show();
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The entry gets no flag attributes, only its id and an empty CDATA note.
    QVERIFY(fixture.read(fixture.notesFile()).contains("<annotation id=\"new\"><![CDATA[]]></annotation>"));

    // A pasted note with line breaks and markup comes back at the next opening.
    QVERIFY(dialog.LoadNote("new"));
    dialog.show();
    dialog.memo()->insertPlainText("line <1>\nline ]]> 2");
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(dialog.LoadNote("new"));
    // The note comes back as typed, line break and ']]>' included.
    QCOMPARE(dialog.memo()->toPlainText(), QStringLiteral("line <1>\nline ]]> 2"));
}

void TestNotesStore::notesDialogEnterAddsNoLineAndFailedSaveKeepsText()
{
    NavigatorFixture fixture;
    fixture.writeNotes(NavigatorFixture::emptyNotes());
    const QByteArray before = fixture.read(fixture.notesFile());
    // answers keeps each message the dialog shows, with its kind and text, for the checks below.
    vantrel::ScriptedAnswerer answers;
    TAnnotateDlg dialog(fixture.notesFile());
    QVERIFY(dialog.LoadNote("lab"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.memo()->setFocus();
    QTest::keyClicks(dialog.memo(), "one");
    // Neither Return nor Enter adds a line or closes the dialog, so the typed text joins into
    // onetwo.
    QTest::keyClick(dialog.memo(), Qt::Key_Return);
    QTest::keyClick(dialog.memo(), Qt::Key_Enter);
    QTest::keyClicks(dialog.memo(), "two");
    QCOMPARE(dialog.memo()->toPlainText(), QStringLiteral("onetwo"));
    QVERIFY(dialog.isVisible());

    dialog.memo()->setPlainText(QString(100000, u'n'));
    {
        const FileSizeLimit full(4096);
        // The limit is lifted as soon as the block ends, right after the click returns.
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("OKBut")), Qt::LeftButton);
    }
    // A failed save gives exactly one error. The dialog stays open with the memo's text, so
    // nothing typed is lost.
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().front().kind, vantrel::MessageKind::Error);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.memo()->toPlainText(), QString(100000, u'n'));
    QCOMPARE(fixture.read(fixture.notesFile()), before);
    // Once there is room again, OK keeps the note.
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("OKBut")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(fixture.read(fixture.notesFile()).contains(QByteArray(100000, 'n')));
}

void TestNotesStore::notesDialogWithUnloadableStore()
{
    NavigatorFixture fixture;
    // An opening root tag with no end is not well-formed.
    fixture.writeNotes("<root>");
    vantrel::ScriptedAnswerer answers;
    TAnnotateDlg dialog(fixture.notesFile());
    // editNote returns Rejected without showing the dialog once the store fails to load, after one
    // error that gives the load message.
    QCOMPARE(dialog.editNote("lab"), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().front().kind, vantrel::MessageKind::Error);
    QCOMPARE(answers.shown().front().text, LoadError);
    QCOMPARE(fixture.read(fixture.notesFile()), QByteArray("<root>"));
}

VANTREL_NAVIGATOR_TEST_MAIN(TestNotesStore)

#include "TestNotesStore.moc"
