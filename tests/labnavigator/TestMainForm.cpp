// The navigator's main window with real widgets: the subject tree, the lab list
// and its marks, the popup menu, the buttons and their messages.
#include "support/NavigatorFixture.h"

#include "mainwindow/GreyedItemDelegate.h"
#include "mainwindow/NodeRoles.h"
#include "mainwindow/TMainForm.h"
#include "messagewindow/TMessageForm.h"
#include "notewindow/TAnnotateDlg.h"
#include "support/ScriptedAnswerer.h"
#include "browser/BrowserPane.h"
#include "labwindow/TLabNavForm.h"
#include "report/TProgressDlg.h"
#include "solution/TSolutionDlg.h"
#include "support/OnlyHiddenChild.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace labnavigator;

namespace {

// The tests trace these entries to lab marks: site1 has only simcomplete and reads as mark 2,
// movie1 has both flags and reads as 3, and a lab with no entry reads as 1. Only movie1 is
// checked, and only site1 carries note text.
const QByteArray SampleNotes = R"(<root>
  <annotation id="site1" simcomplete="true"><![CDATA[my note]]></annotation>
  <annotation id="movie1" simcomplete="true" solcomplete="true" checked="true"><![CDATA[]]></annotation>
</root>)";

/** Exposes the delegate's colour choice for one node. */
struct DelegateProbe : GreyedItemDelegate
{
    using GreyedItemDelegate::GreyedItemDelegate;
    using GreyedItemDelegate::initStyleOption;
};

/** A main window over its own program folder, shown, with its message boxes scripted. */
struct Window
{
    // The catalogue and notes are written before the form is built, because the form reads them
    // during construction. That is why a broken file's message is already recorded once the
    // constructor returns. Showing the form and waiting for exposure is required: the hidden
    // dialogs only appear after the first paint.
    explicit Window(const QByteArray &catalogue = NavigatorFixture::sampleCatalogue(), const QByteArray &notes = SampleNotes)
    {
        fixture.writeCatalogue(catalogue);
        fixture.writeNotes(notes);
        form = std::make_unique<TMainForm>(fixture.appDir(), vantrel::SettingsStore(fixture.path("settings.ini")));
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the main window did not show");
    }
    // Looks a descendant up by its object name and returns null when no child of type T has that
    // name.
    template <typename T>
    T *child(const char *name) const { return form->findChild<T *>(QString::fromLatin1(name)); }
    QTreeWidget *subjects() const { return child<QTreeWidget>("LabView"); }
    QTreeWidget *labs() const { return child<QTreeWidget>("tvTreeView"); }
    // Reads one role from column 0 of every top-level lab row as text. Boolean roles come back as
    // "true" or "false", and an unset role comes back as an empty string.
    QStringList column(int role = Qt::DisplayRole) const
    {
        QStringList values;
        for (int row = 0; row < labs()->topLevelItemCount(); ++row)
            values << labs()->topLevelItem(row)->data(0, role).toString();
        return values;
    }
    // Sends a synthetic mouse context-menu event to the list's viewport, using both the local and
    // the mapped global position. It then returns the menu the form keeps, so the caller can
    // inspect it or pick an item from it.
    QMenu *popupAt(const QPoint &position) const
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, position, labs()->viewport()->mapToGlobal(position));
        QApplication::sendEvent(labs()->viewport(), &event);
        return form->popupMenu();
    }
    // Triggers the first action whose text matches exactly, then closes the menu. Separators have
    // empty text, so they never match.
    void choose(QMenu *menu, const QString &text) const
    {
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                action->trigger();
                menu->close();
                return;
            }
        }
        // QFAIL records the failure and returns from this helper only. The calling test goes on
        // with the failure already logged.
        QFAIL(qPrintable(QStringLiteral("no menu item ") + text));
    }
    // Gives the row's centre in viewport coordinates, which is what clicks and context events sent
    // to the viewport expect.
    QPoint rowCentre(int row) const { return labs()->visualItemRect(labs()->topLevelItem(row)).center(); }

    // Members are destroyed in reverse order, so the form goes first, then the program folder,
    // then the scripted answerer. Any message the form raises while closing still meets the
    // answerer.
    vantrel::ScriptedAnswerer answers;
    NavigatorFixture fixture;
    std::unique_ptr<TMainForm> form;
};

} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void startShowsFirstTopicWithMarks();
    void subjectNodeEmptiesListAndStartAsksForLab();
    void subjectIconFollowsExpansion();
    void selectingLabCopiesGoalsNameAndDisabledLabDoesNotStart();
    void markingByPopupMenu();
    void rightClickOnEmptySpaceClearsSelection();
    void unloadableNotesKeepListAndMarks();
    void brokenCatalogueOpensEmpty();
    void exitAsksFirst_data();
    void exitAsksFirst();
    void disabledNodesDrawnGrey();
    void hiddenWindowsComeOnceTheWindowShows();
    void everyWindowIsAnnouncedWithItsTitle();
};

void TestMainForm::startShowsFirstTopicWithMarks()
{
    Window window;
    // The testers go before the window: a tree widget's model still talks to its view while it is destroyed.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    // Each tester watches one tree's model for the rest of the test and reports any model-contract
    // breach as a QtTest failure.
    for (QAbstractItemModel *model : {window.subjects()->model(), window.labs()->model()})
        testers.push_back(std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    // With a valid catalogue and notes, start-up raises no message at all.
    QVERIFY(window.answers.shown().isEmpty());
    QCOMPARE(window.form->windowTitle(), QStringLiteral("Vantrel Navigator"));
    QCOMPARE(window.form->objectName(), QStringLiteral("MainForm"));
    QCOMPARE(window.subjects()->accessibleName(), QStringLiteral("Subject and Topics:"));

    // At start the first topic of the first subject is current. Subjects are bold and topics are
    // not.
    QTreeWidgetItem *sites = window.subjects()->topLevelItem(0);
    QCOMPARE(window.subjects()->currentItem(), sites->child(0));
    QVERIFY(sites->font(0).bold());
    QVERIFY(!sites->child(0)->font(0).bold());
    QCOMPARE(sites->child(0)->data(0, NodeRoles::ImageIndex).toInt(), 2);
    QCOMPARE(window.subjects()->topLevelItem(1)->text(0), QStringLiteral("Later"));
    QCOMPARE(window.child<QLabel>("Label3")->text(), QStringLiteral("Current Subject : Sites"));
    QCOMPARE(window.child<QLabel>("Label2")->text(), QStringLiteral("Labs for \"Creating Sites\""));
    QCOMPARE(window.child<QLabel>("Label2")->textFormat(), Qt::PlainText);

    // The lab without a resource is not listed; the first of two resources gives title and kind.
    QCOMPARE(window.column(), QStringList({"Create a Site", "Watch a Site", "Odd Kind"}));
    // The icon index follows each lab's kind as given by its first resource. These three values
    // are the ones the sample catalogue produces.
    QCOMPARE(window.column(NodeRoles::ImageIndex), QStringList({"6", "4", "0"}));
    // Traced from SampleNotes: site1 has simcomplete only and shows 2, movie1 has both flags and
    // shows 3, and odd1 has no entry and shows 1.
    QCOMPARE(window.column(NodeRoles::StateMark), QStringList({"2", "3", "1"}));
    // The lab whose work was checked and found right carries its own mark, in words too.
    QCOMPARE(window.column(NodeRoles::Checked), QStringList({"false", "true", "false"}));
    // Only the checked lab gets the word, in both the accessible description and the tooltip.
    // Every other row gives an empty string.
    QCOMPARE(window.column(Qt::AccessibleDescriptionRole), QStringList({"", "Checked", ""}));
    QCOMPARE(window.column(Qt::ToolTipRole), QStringList({"", "Checked", ""}));

    // The progress report's browser is not made at start.
    QVERIFY(window.form->progressDialog());
    QVERIFY(!window.form->progressDialog()->browserPane()->browser());

    // Another topic: its labs, including those of a disabled subject and topic.
    window.subjects()->setCurrentItem(window.subjects()->topLevelItem(1)->child(0));
    QCOMPARE(window.child<QLabel>("Label3")->text(), QStringLiteral("Current Subject : Later"));
    QCOMPARE(window.column(), QStringList({"Open a Tool"}));
    QCOMPARE(window.column(NodeRoles::ImageIndex), QStringList({"6"}));
}

void TestMainForm::subjectNodeEmptiesListAndStartAsksForLab()
{
    Window window;
    // A left click on row 0 selects site1.
    QTest::mouseClick(window.labs()->viewport(), Qt::LeftButton, {}, window.rowCentre(0));
    QCOMPARE(window.form->SelectedLab()->Id, QStringLiteral("site1"));

    // Making a subject node current empties the lab list but leaves both labels and the selected
    // lab unchanged. Start still asks for a lab, so it goes by the list rather than by
    // SelectedLab.
    window.subjects()->setCurrentItem(window.subjects()->topLevelItem(0));
    QCOMPARE(window.labs()->topLevelItemCount(), 0);
    QCOMPARE(window.child<QLabel>("Label3")->text(), QStringLiteral("Current Subject : Sites"));
    QCOMPARE(window.child<QLabel>("Label2")->text(), QStringLiteral("Labs for \"Creating Sites\""));
    QCOMPARE(window.form->SelectedLab()->Id, QStringLiteral("site1"));

    QTest::mouseClick(window.child<QPushButton>("StartLabBut"), Qt::LeftButton);
    QCOMPARE(window.answers.shown().size(), 1);
    QCOMPARE(window.answers.shown().front().kind, vantrel::MessageKind::Information);
    QCOMPARE(window.answers.shown().front().text, QStringLiteral("Please select a lab first!"));
}

void TestMainForm::subjectIconFollowsExpansion()
{
    Window window;
    QTreeWidgetItem *later = window.subjects()->topLevelItem(1);
    // A subject's icon index is 0 while collapsed and 1 while expanded, and it switches back and
    // forth with each toggle.
    QCOMPARE(later->data(0, NodeRoles::ImageIndex).toInt(), 0);
    later->setExpanded(true);
    QCOMPARE(later->data(0, NodeRoles::ImageIndex).toInt(), 1);
    later->setExpanded(false);
    QCOMPARE(later->data(0, NodeRoles::ImageIndex).toInt(), 0);
}

void TestMainForm::selectingLabCopiesGoalsNameAndDisabledLabDoesNotStart()
{
    Window window;
    // Selecting a lab puts its goals file name on the system clipboard. Here that is odd1's
    // "Godd1.htm".
    QTest::mouseClick(window.labs()->viewport(), Qt::LeftButton, {}, window.rowCentre(2));
    QCOMPARE(window.form->SelectedLab()->Id, QStringLiteral("odd1"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Godd1.htm"));
    // The Start button stays enabled even for a disabled lab.
    QVERIFY(window.child<QPushButton>("StartLabBut")->isEnabled());

    // All three ways to start a lab are tried: the button, a double click and the popup entry.
    // Each of them does nothing for a disabled lab, raising no message and leaving the form
    // visible.
    QTest::mouseClick(window.child<QPushButton>("StartLabBut"), Qt::LeftButton);
    QTest::mouseDClick(window.labs()->viewport(), Qt::LeftButton, {}, window.rowCentre(2));
    window.choose(window.popupAt(window.rowCentre(2)), QStringLiteral("Start Lab..."));
    QVERIFY(window.answers.shown().isEmpty());
    QVERIFY(window.form->isVisible());
}

void TestMainForm::markingByPopupMenu()
{
    Window window;
    // A right click selects the node under it before the menu opens.
    QMenu *menu = window.popupAt(window.rowCentre(2));
    QCOMPARE(menu->objectName(), QStringLiteral("PopupMenu1"));
    // QTRY_VERIFY keeps polling because the menu may become visible only after the event loop
    // runs.
    QTRY_VERIFY(menu->isVisible());
    QStringList items;
    for (QAction *action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(items, QStringList({"Start Lab...", "-", "Mark as Unread", "Mark as Completed"}));
    QCOMPARE(window.labs()->currentItem(), window.labs()->topLevelItem(2));

    // A disabled lab can be marked: the entry is created with both flags.
    window.choose(menu, QStringLiteral("Mark as Completed"));
    // odd1 goes from 1 to 3, the same mark movie1 has with both flags set.
    QCOMPARE(window.column(NodeRoles::StateMark), QStringList({"2", "3", "3"}));
    // The notes file is written back at once, and the new entry carries both flags.
    QVERIFY(window.fixture.read(window.fixture.notesFile()).contains("id=\"odd1\" simcomplete=\"true\" solcomplete=\"true\""));

    // Unread keeps the entry and its note.
    window.choose(window.popupAt(window.rowCentre(0)), QStringLiteral("Mark as Unread"));
    // site1 drops from 2 to 1. Unread clears both flags rather than removing the entry.
    QCOMPARE(window.column(NodeRoles::StateMark), QStringList({"1", "3", "3"}));
    const QByteArray notes = window.fixture.read(window.fixture.notesFile());
    // The note text survives the change.
    QVERIFY(notes.contains("<annotation id=\"site1\" simcomplete=\"false\" solcomplete=\"false\"><![CDATA[my note]]></annotation>"));
    QVERIFY(window.answers.shown().isEmpty());
}

void TestMainForm::rightClickOnEmptySpaceClearsSelection()
{
    Window window;
    QTest::mouseClick(window.labs()->viewport(), Qt::LeftButton, {}, window.rowCentre(1));
    const QByteArray before = window.fixture.read(window.fixture.notesFile());
    // This point is 10 pixels from the left edge and 5 above the bottom of the viewport. With only
    // three rows it falls below them, which the next line confirms.
    const QPoint empty(10, window.labs()->viewport()->height() - 5);
    QVERIFY(!window.labs()->itemAt(empty));
    QMenu *menu = window.popupAt(empty);
    // The right click on empty space clears the earlier selection of row 1.
    QVERIFY(window.labs()->selectedItems().isEmpty());
    // With nothing selected, neither mark command changes anything. The notes file stays
    // byte-for-byte the same and the marks stay at their start-up values.
    window.choose(menu, QStringLiteral("Mark as Completed"));
    window.choose(window.popupAt(empty), QStringLiteral("Mark as Unread"));
    QCOMPARE(window.fixture.read(window.fixture.notesFile()), before);
    QCOMPARE(window.column(NodeRoles::StateMark), QStringList({"2", "3", "1"}));
}

void TestMainForm::unloadableNotesKeepListAndMarks()
{
    // The notes are malformed XML, so loading them fails at construction.
    Window window(NavigatorFixture::sampleCatalogue(), "<root><annotation>");
    const QString error = QStringLiteral("Cannot load UserData\\VantreluserNotes.xml.  Recheck Installation.");
    QCOMPARE(window.answers.shown().size(), 1);
    QCOMPARE(window.answers.shown().front().kind, vantrel::MessageKind::Error);
    QCOMPARE(window.answers.shown().front().text, error);
    // The catalogue still loads, so the list is built. Every mark is 1 because no notes could be
    // read.
    QCOMPARE(window.column(), QStringList({"Create a Site", "Watch a Site", "Odd Kind"}));
    QCOMPARE(window.column(NodeRoles::StateMark), QStringList({"1", "1", "1"}));

    // Marking retries the notes load and reports the same error again. The marks stay unchanged,
    // and the broken file is left as it was rather than overwritten.
    window.choose(window.popupAt(window.rowCentre(0)), QStringLiteral("Mark as Completed"));
    QCOMPARE(window.answers.shown().size(), 2);
    QCOMPARE(window.answers.shown().back().text, error);
    QCOMPARE(window.column(NodeRoles::StateMark), QStringList({"1", "1", "1"}));
    QCOMPARE(window.fixture.read(window.fixture.notesFile()), QByteArray("<root><annotation>"));
}

void TestMainForm::brokenCatalogueOpensEmpty()
{
    // The catalogue has an unclosed element, so parsing fails and one error is raised with the
    // parser's reason appended.
    Window window("<vantrel><courses></vantrel>");
    QCOMPARE(window.answers.shown().size(), 1);
    QCOMPARE(window.answers.shown().front().kind, vantrel::MessageKind::Error);
    QVERIFY(window.answers.shown().front().text.startsWith(
        QStringLiteral("Vantrel : LoadLabs() : Unable to parse Castellan DIO XML Payload :Reason : ")));
    // Both trees stay empty, and Start then falls back to asking for a lab.
    QCOMPARE(window.subjects()->topLevelItemCount(), 0);
    QCOMPARE(window.labs()->topLevelItemCount(), 0);
    QTest::mouseClick(window.child<QPushButton>("StartLabBut"), Qt::LeftButton);
    QCOMPARE(window.answers.shown().back().text, QStringLiteral("Please select a lab first!"));
}

void TestMainForm::exitAsksFirst_data()
{
    // Each row decides whether the scripted answer to the exit question is Yes.
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the window") << false;
    QTest::newRow("Yes closes it") << true;
}

void TestMainForm::exitAsksFirst()
{
    QFETCH(bool, yes);
    Window window;
    // The answer must be scripted before the click, because the confirmation is asked
    // synchronously inside the click.
    window.answers.setNextAnswer(yes ? vantrel::MessageAnswer::Yes : vantrel::MessageAnswer::No);
    QTest::mouseClick(window.child<QPushButton>("ExitBut"), Qt::LeftButton);
    QCOMPARE(window.answers.shown().size(), 1);
    QCOMPARE(window.answers.shown().front().kind, vantrel::MessageKind::Confirmation);
    QCOMPARE(window.answers.shown().front().text, QStringLiteral("Are you sure you wish to exit?"));
    // Only a Yes hides the main window.
    QCOMPARE(window.form->isVisible(), !yes);
}

void TestMainForm::disabledNodesDrawnGrey()
{
    Window window;
    // The probe makes the delegate's protected initStyleOption callable, so its colour choice can
    // be read without painting.
    DelegateProbe probe;
    const QColor grey(128, 128, 128);
    // Builds a style option from the view and lets the delegate fill it for the item's index. It
    // returns the active Text and HighlightedText colours.
    const auto colours = [&](QTreeWidget *view, QTreeWidgetItem *item) {
        QStyleOptionViewItem option;
        option.initFrom(view);
        probe.initStyleOption(&option, view->indexFromItem(item));
        return std::pair{option.palette.color(QPalette::Active, QPalette::Text),
                         option.palette.color(QPalette::Active, QPalette::HighlightedText)};
    };
    // The disabled lab odd1 is grey in both its normal and selected colours, while the enabled lab
    // site1 is not.
    QCOMPARE(colours(window.labs(), window.labs()->topLevelItem(2)), std::pair(grey, grey));
    QVERIFY(colours(window.labs(), window.labs()->topLevelItem(0)).first != grey);
    // The disabled subject Later and its topic are both grey, while the enabled first subject
    // keeps its own highlighted text colour.
    QCOMPARE(colours(window.subjects(), window.subjects()->topLevelItem(1)), std::pair(grey, grey));
    QCOMPARE(colours(window.subjects(), window.subjects()->topLevelItem(1)->child(0)), std::pair(grey, grey));
    QVERIFY(colours(window.subjects(), window.subjects()->topLevelItem(0)).second != grey);
}

void TestMainForm::hiddenWindowsComeOnceTheWindowShows()
{
    // Nobody asked for them: they come by themselves after the first paint, once each, hidden.
    Window window;
    // QTRY_VERIFY waits until the solution dialog exists. OnlyHiddenChild must find it as the
    // single hidden child of that type.
    QTRY_VERIFY(vantrel::OnlyHiddenChild<TSolutionDlg>(window.form.get()));
    // The accessors return those same hidden children, so no second copy is made.
    QCOMPARE(vantrel::OnlyHiddenChild<TSolutionDlg>(window.form.get()), window.form->solutionDialog());
    QCOMPARE(vantrel::OnlyHiddenChild<TProgressDlg>(window.form.get()), window.form->progressDialog());
    // labWindow returns a hidden window and gives back the same object on each call.
    TLabNavForm *lab = window.form->labWindow();
    QVERIFY(lab && !lab->isVisible());
    QCOMPARE(window.form->labWindow(), lab);

    // A window never shown makes them when first asked for.
    TMainForm unshown(window.fixture.appDir(), vantrel::SettingsStore(window.fixture.path("other.ini")));
    QVERIFY(!unshown.findChild<TSolutionDlg *>());
    // Asking for the dialog creates exactly one hidden child.
    TSolutionDlg *solution = unshown.solutionDialog();
    QCOMPARE(vantrel::OnlyHiddenChild<TSolutionDlg>(&unshown), solution);
    QVERIFY(unshown.labWindow());
}

void TestMainForm::everyWindowIsAnnouncedWithItsTitle()
{
    Window window;
    // A screen reader tells a window that opens by its role and title: a window or a dialog, never a filler.
    const QList<QWidget *> windows{window.form.get(), window.form->messageForm(), window.form->labWindow(),
                                   window.form->progressDialog(), window.form->solutionDialog(),
                                   window.form->labWindow()->annotateDlg()};
    for (QWidget *shown : windows) {
        QVERIFY(shown->isWindow());
        QAccessibleInterface *announced = QAccessible::queryAccessibleInterface(shown);
        QVERIFY2(announced, shown->metaObject()->className());
        // A window must be announced with the Window or Dialog role. The failure text names the
        // class and the numeric role.
        QVERIFY2(announced->role() == QAccessible::Window || announced->role() == QAccessible::Dialog,
                 qPrintable(QStringLiteral("%1 is announced with role %2").arg(shown->metaObject()->className()).arg(int(announced->role()))));
        QVERIFY(!shown->windowTitle().isEmpty());
        // The accessible name must be the window title itself, and that title must not be empty.
        QCOMPARE(announced->text(QAccessible::Name), shown->windowTitle());
        // Controls are read by their captions, without the accelerator marks.
        for (QWidget *control : shown->findChildren<QWidget *>()) {
            const QString name = control->accessibleName();
            // A doubled ampersand stands for a literal "&", so it is removed first. Any single "&"
            // left over would be an accelerator mark leaking into the spoken name.
            QVERIFY2(!QString(name).remove(QStringLiteral("&&")).contains(u'&'), qPrintable(control->objectName() + QStringLiteral(": ") + name));
        }
    }
}

VANTREL_NAVIGATOR_TEST_MAIN(TestMainForm)
#include "TestMainForm.moc"
