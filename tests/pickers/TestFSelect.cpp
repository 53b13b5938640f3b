// The multi-object picker TfSelect and its name check.
#include "model/ClassFilter.h"
#include "pickers/TfSelect.h"
#include "pickers/TInvalidName.h"
#include "pickers/TMatchingItems.h"
#include "support/ScriptedAnswerer.h"
#include "support/ModalSteps.h"
#include "support/ConsoleFixture.h"
#include "widgets/CandidateList.h"
#include "widgets/ScopeComboBox.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

using namespace vantrel;
using namespace adsconsole;

class TestFSelect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setupStartsAtTheFirstDomain();
    void setupWithoutDomainsStartsAtEntireDirectory();
    void scopeEntriesKeepTheirTextAndDrawTheCaption();
    void choosingAScopeRefillsTheSortedList();
    void addAppendsTheRowNameAndReplacesTheHint();
    void splitTypedNames_data();
    void splitTypedNames();
    void nameCheckIsCaseSensitive();
    void severalMatchesAskForOne();
    void severalMatchesCanBeRemoved();
    void matchingItemsNeedsARowToReplace();
    void invalidNameCanBeCorrected();
    void removingEveryNameLeavesAnEmptyBoxAndSucceeds();
    void cancellingKeepsThePickerAndTheBox();
    void twoNamesGiveBothIdsInReverseOrder();
    void okAfterASuccessfulCheckDoesNotCheckAgain();
    void editingAfterACheckMakesOkCheckAgain();
    void aNameWithoutSemicolonIsLookedUp();
    void aCancelledRecheckLeavesNothingChecked();
    void theHintIsNeverAName();

private:
    // Looks the names memo up by object name on every call instead of caching a pointer, so the
    // helper still works after a test calls setup again.
    QPlainTextEdit *names() { return Control<QPlainTextEdit>(m_picker.get(), "memNames"); }
    QPushButton *button(const char *name) { return Control<QPushButton>(m_picker.get(), name); }
    // setPlainText replaces the whole box, hint included; tests use it to type names the way a
    // user would.
    void type(const QString &text) { names()->setPlainText(text); }
    // Resolves a caption path from the directory root to an object's Id, so expected ids come from
    // the seeded data instead of literal strings.
    QString idOf(const QStringList &path) { return objectAt(*m_directory, path)->Id; }

    std::unique_ptr<Directory> m_directory;
    std::unique_ptr<TfSelect> m_picker;
};

namespace {
// Caption of the second seeded domain; its rows and "\Users" folder show whether a scope lets the
// other domain in.
const QString secondDomain = QStringLiteral("marrowind.local");
}

void TestFSelect::initTestCase()
{
    // Test mode sends QStandardPaths' writable locations to test-only directories, so anything the
    // picker stores there stays out of the user's real settings.
    QStandardPaths::setTestModeEnabled(true);
}

// Each test gets a freshly seeded directory and a new picker filtered to users and groups, so
// state such as typed names or a finished check never carries over from one test to the next.
void TestFSelect::init()
{
    m_directory = SeededDirectory();
    m_picker = std::make_unique<TfSelect>();
    m_picker->setup(*m_directory, ClassFilter::UsersAndGroups);
    // The picker is shown and exposed before a test runs, because clicks, focus and the modal
    // dialogs the check opens act on a visible window.
    m_picker->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_picker.get()));
}

void TestFSelect::cleanup()
{
    // The picker is released before the directory it was set up from.
    m_picker.reset();
    m_directory.reset();
}

void TestFSelect::setupStartsAtTheFirstDomain()
{
    QCOMPARE(m_picker->windowTitle(), QString("fSelect"));
    auto *scope = Control<ScopeComboBox>(m_picker.get(), "cbLookIn");
    // Three scope entries: the whole directory first, then one per domain, so index 1 is the first
    // domain.
    QCOMPARE(scope->count(), 3);
    QCOMPARE(scope->currentIndex(), 1);
    QCOMPARE(m_picker->scopeObject(), objectAt(*m_directory, {"Active Directory Users and Computers", firstDomain}));
    QVERIFY(!button("btnAdd")->isEnabled());
    QVERIFY(!button("btnOk")->isEnabled());
    QVERIFY(button("btnCheckNames")->isEnabled());
    QCOMPARE(names()->toPlainText(), QString("<< Type names seperated by semicolons or choose from list >>"));
    // Before any check nothing stands checked, which is why Check Names is enabled while Add and
    // OK are not.
    QVERIFY(!m_picker->namesChecked());

    // Users and groups of the first domain only, sorted by name.
    auto *list = Control<CandidateList>(m_picker.get(), "lvCandidates");
    const QStringList rows = ColumnTexts(list);
    QStringList sorted = rows;
    // The expected order uses a case-insensitive compare, so the list must sort names regardless
    // of letter case.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(rows, sorted);
    QCOMPARE(rows.size(), 17);
    QVERIFY(rows.contains("Administrator"));
    QVERIFY(!rows.contains("Everyone"));
    // Column 1 holds each row's folder; no row may come from the second domain's Users folder
    // while the first domain is the scope.
    QVERIFY(!ColumnTexts(list, 1).contains(secondDomain + "\\Users"));
    QTreeWidgetItem *administrator = list->findItems("Administrator", Qt::MatchExactly).value(0);
    QVERIFY(administrator);
    QCOMPARE(administrator->text(1), firstDomain + "\\Users");
    QCOMPARE(list->headerItem()->text(0), QString("Name"));
    QCOMPARE(list->headerItem()->text(1), QString("In Folder"));
    QCOMPARE(list->columnWidth(0), 255);
}

void TestFSelect::setupWithoutDomainsStartsAtEntireDirectory()
{
    // A directory with no domains leaves only the whole-directory entry, and the scope object
    // falls back to the root.
    Directory empty;
    TfSelect picker;
    picker.setup(empty, ClassFilter::UsersAndGroups);
    auto *scope = Control<ScopeComboBox>(&picker, "cbLookIn");
    QCOMPARE(scope->count(), 1);
    QCOMPARE(scope->currentIndex(), 0);
    QCOMPARE(picker.scopeObject(), empty.Root());
}

void TestFSelect::scopeEntriesKeepTheirTextAndDrawTheCaption()
{
    auto *scope = Control<ScopeComboBox>(m_picker.get(), "cbLookIn");
    // Each entry's text carries its caption, a "|" and an image index, for example "Entire
    // Directory | 0".
    QCOMPARE(scope->itemText(0), QString("Entire Directory | 0"));
    QCOMPARE(scope->itemText(1), firstDomain + "| 1");
    QCOMPARE(scope->itemText(2), secondDomain + "| 1");
    // captionOf keeps the text before the "|" and imageOf reads the number after it; text with no
    // "|" gives image -1.
    QCOMPARE(ImageComboBox::captionOf(scope->itemText(1)), firstDomain);
    QCOMPARE(ImageComboBox::imageOf(scope->itemText(0)), 0);
    QCOMPARE(ImageComboBox::imageOf(scope->itemText(2)), 1);
    QCOMPARE(ImageComboBox::imageOf("no picture"), -1);
}

void TestFSelect::choosingAScopeRefillsTheSortedList()
{
    auto *scope = Control<ScopeComboBox>(m_picker.get(), "cbLookIn");
    auto *list = Control<CandidateList>(m_picker.get(), "lvCandidates");
    scope->setCurrentIndex(0);
    QCOMPARE(m_picker->scopeObject(), m_directory->Root());
    // Both domains' users and groups plus the five well-known groups.
    QCOMPARE(list->topLevelItemCount(), 17 * 2 + 5);
    QVERIFY(ColumnTexts(list).contains("Everyone"));
    // Switching to the second domain drops back to 17 rows, now from that domain's folders.
    scope->setCurrentIndex(2);
    QCOMPARE(list->topLevelItemCount(), 17);
    QVERIFY(ColumnTexts(list, 1).contains(secondDomain + "\\Users"));
}

void TestFSelect::addAppendsTheRowNameAndReplacesTheHint()
{
    auto *list = Control<CandidateList>(m_picker.get(), "lvCandidates");
    // With no row selected Add changes nothing, so the hint stays in the box.
    Click(button("btnAdd"));
    QVERIFY(names()->toPlainText().startsWith("<<"));

    QVERIFY(SelectRow(list, "Guest"));
    QVERIFY(button("btnAdd")->isEnabled());
    Click(button("btnAdd"));
    // Add writes the row name followed by ";" and two blanks, replacing the hint on first use; it
    // then clears the selection, which disables Add again and enables OK.
    QCOMPARE(names()->toPlainText(), QString("Guest;  "));
    QVERIFY(list->selectedItems().isEmpty());
    QVERIFY(!button("btnAdd")->isEnabled());
    QVERIFY(button("btnOk")->isEnabled());

    QVERIFY(SelectRow(list, "krbtgt"));
    // A double click on a row appends its name exactly as Add does.
    emit list->itemDoubleClicked(list->currentItem(), 0);
    QCOMPARE(names()->toPlainText(), QString("Guest;  krbtgt;  "));
}

void TestFSelect::splitTypedNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("typed");
    QTest::newRow("one name with semicolon") << "Adm;" << QStringList{"Adm"};
    QTest::newRow("names as Add writes them") << "Guest;  krbtgt;  " << QStringList{"Guest", "krbtgt"};
    // Only leading whitespace is stripped from each piece, so "  Guest ;x" gives "Guest " with its
    // trailing blank kept.
    QTest::newRow("leading blanks stripped, trailing kept") << "  Guest ;x" << QStringList{"Guest ", "x"};
    QTest::newRow("empty pieces ignored") << ";;  ;" << QStringList{};
    QTest::newRow("text after the last semicolon is taken") << "Guest;Admin" << QStringList{"Guest", "Admin"};
    QTest::newRow("no semicolon at all") << "Administrator" << QStringList{"Administrator"};
    // The line break counts as leading whitespace of the second piece and is stripped with it.
    QTest::newRow("line break before a name") << "Guest;\nkrbtgt;" << QStringList{"Guest", "krbtgt"};
}

void TestFSelect::splitTypedNames()
{
    QFETCH(QString, text);
    QFETCH(QStringList, typed);
    QCOMPARE(TfSelect::SplitTypedNames(text), typed);
}

void TestFSelect::nameCheckIsCaseSensitive()
{
    // ScriptedAnswerer records every message box, so the end of the test can show the check raised
    // none.
    ScriptedAnswerer answers;
    // "Adm;" finds the four objects of the first domain whose names hold "Adm".
    type("Adm;");
    QStringList offered;
    ModalSteps steps;
    steps.then<TMatchingItems>([&](TMatchingItems *dialog) {
        auto *list = Control<CandidateList>(dialog, "lvMatches");
        offered = ColumnTexts(list);
        QVERIFY(SelectRow(list, "Domain Admins"));
        Click(Control<QPushButton>(dialog, "btnOk"));
    });
    steps.start();
    Click(button("btnCheckNames"));
    QVERIFY(steps.allDone());
    // The four matches come back in this order and hold "Adm" with that exact case.
    QCOMPARE(offered, QStringList({"Administrator", "Administrators", "Domain Admins", "Enterprise Admins"}));
    QCOMPARE(m_picker->resultIds(), QStringList{idOf({"Active Directory Users and Computers", firstDomain, "Users", "Domain Admins"})});
    QVERIFY(m_picker->namesChecked());
    // After a successful check the box is rewritten as each typed name followed by "; ", the typed
    // text and not the chosen object's name.
    QCOMPARE(names()->toPlainText(), QString("Adm; "));

    // The same letters in lower case find nothing: Invalid Name, whose message names them.
    type("adm;");
    QString message;
    ModalSteps lower;
    lower.then<TInvalidName>([&](TInvalidName *dialog) {
        QCOMPARE(dialog->windowTitle(), QString("Invalid Name"));
        message = dialog->message();
        Click(Control<QPushButton>(dialog, "btnCancel"));
    });
    lower.start();
    // Cancelling Invalid Name ends the check with failure, so the names stay unchecked.
    Click(button("btnCheckNames"));
    QVERIFY(lower.allDone());
    QVERIFY2(message.startsWith("Cannot find adm"), qPrintable(message));
    QCOMPARE(message, QString("Cannot find adm.  Correct the spelling or click Remove to delete the item"));
    QVERIFY(!m_picker->namesChecked());
    QVERIFY(answers.shown().isEmpty());
}

void TestFSelect::severalMatchesAskForOne()
{
    // Over the whole directory "Adm" is found in both domains.
    Control<ScopeComboBox>(m_picker.get(), "cbLookIn")->setCurrentIndex(0);
    type("Adm;");
    QStringList folders;
    ModalSteps steps;
    steps.then<TMatchingItems>([&](TMatchingItems *dialog) {
        QCOMPARE(dialog->windowTitle(), QString("Select Matching Items"));
        auto *list = Control<CandidateList>(dialog, "lvMatches");
        QCOMPARE(list->topLevelItemCount(), 8);
        for (const QString &name : ColumnTexts(list))
            QVERIFY(name.contains("Adm"));
        folders = ColumnTexts(list, 1);
        QVERIFY(Control<QRadioButton>(dialog, "rbReplace")->isChecked());
        // The change option is hidden in this dialog, and Replace starts selected.
        QVERIFY(!Control<QRadioButton>(dialog, "rbChange")->isVisible());
        // Two rows are named Administrator, so the folder column picks the one in the second
        // domain.
        QVERIFY(SelectRow(list, "Administrator", secondDomain + "\\Users"));
        Click(Control<QPushButton>(dialog, "btnOk"));
    });
    steps.start();
    Click(button("btnCheckNames"));
    QVERIFY(steps.allDone());
    QVERIFY(folders.contains(firstDomain + "\\BuiltIn"));
    QVERIFY(folders.contains(secondDomain + "\\Users"));
    QCOMPARE(m_picker->resultIds(), QStringList{idOf({"Active Directory Users and Computers", secondDomain, "Users", "Administrator"})});
    // The typed name stays as typed.
    QCOMPARE(names()->toPlainText(), QString("Adm; "));
}

void TestFSelect::severalMatchesCanBeRemoved()
{
    type("Adm;  Replicator;");
    ModalSteps steps;
    steps.then<TMatchingItems>([&](TMatchingItems *dialog) {
        auto *list = Control<CandidateList>(dialog, "lvMatches");
        // Choosing Remove disables the match list and paints its disabled base in the button
        // colour; choosing Replace enables it again with a white base.
        Control<QRadioButton>(dialog, "rbRemove")->setChecked(true);
        QVERIFY(!list->isEnabled());
        QCOMPARE(list->palette().color(QPalette::Disabled, QPalette::Base), list->palette().color(QPalette::Button));
        Control<QRadioButton>(dialog, "rbReplace")->setChecked(true);
        QVERIFY(list->isEnabled());
        QCOMPARE(list->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        Control<QRadioButton>(dialog, "rbRemove")->setChecked(true);
                Click(Control<QPushButton>(dialog, "btnOk"));
            });
    steps.start();
    Click(button("btnCheckNames"));
    QVERIFY(steps.allDone());
    // Removing "Adm" drops it from the result and from the rewritten box, leaving only Replicator.
    QCOMPARE(m_picker->resultIds(), QStringList{idOf({"Active Directory Users and Computers", firstDomain, "BuiltIn", "Replicator"})});
    QCOMPARE(names()->toPlainText(), QString("Replicator; "));
}

void TestFSelect::matchingItemsNeedsARowToReplace()
{
    ScriptedAnswerer answers;
    type("Adm;");
    ModalSteps steps;
    steps.then<TMatchingItems>([&](TMatchingItems *dialog) {
        // OK with no row selected raises one warning and leaves the dialog open instead of closing
        // it.
        Click(Control<QPushButton>(dialog, "btnOk"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(answers.shown().size(), 1);
        QCOMPARE(answers.shown()[0].kind, MessageKind::Warning);
        QCOMPARE(answers.shown()[0].text, QString("Please select an item first"));
        Click(Control<QPushButton>(dialog, "btnCancel"));
    });
    steps.start();
    Click(button("btnCheckNames"));
    QVERIFY(steps.allDone());
    // Cancel ends the check with failure: box unchanged, not checked.
    QCOMPARE(names()->toPlainText(), QString("Adm;"));
    QVERIFY(!m_picker->namesChecked());
}

void TestFSelect::invalidNameCanBeCorrected()
{
    type("krbtgd;");
    ModalSteps steps;
    steps.then<TInvalidName>([](TInvalidName *dialog) {
        auto *edit = Control<QLineEdit>(dialog, "edName");
        // The Invalid Name edit starts with the name as typed, and Correct starts selected.
        QCOMPARE(edit->text(), QString("krbtgd"));
        QVERIFY(Control<QRadioButton>(dialog, "rbCorrect")->isChecked());
        edit->setText("krbtgx");
        Click(Control<QPushButton>(dialog, "btnOk"));
    });
    // Still nothing: the dialog comes again, its message built from the corrected text.
    steps.then<TInvalidName>([](TInvalidName *dialog) {
        QCOMPARE(dialog->message(), QString("Cannot find krbtgx.  Correct the spelling or click Remove to delete the item"));
        Control<QLineEdit>(dialog, "edName")->setText("krbtgt");
        Click(Control<QPushButton>(dialog, "btnOk"));
    });
    steps.start();
    Click(button("btnCheckNames"));
    QVERIFY(steps.allDone());
    QCOMPARE(m_picker->resultIds(), QStringList{idOf({"Active Directory Users and Computers", firstDomain, "Users", "krbtgt"})});
    // The box takes the final corrected spelling.
    QCOMPARE(names()->toPlainText(), QString("krbtgt; "));
    QVERIFY(m_picker->namesChecked());
}

void TestFSelect::removingEveryNameLeavesAnEmptyBoxAndSucceeds()
{
    // The second name has no closing ";" but is still looked up, which is why two Invalid Name
    // dialogs are queued.
    type("nobody;  nothing");
    ModalSteps steps;
    for (int i = 0; i < 2; ++i) {
        steps.then<TInvalidName>([](TInvalidName *dialog) {
            Control<QRadioButton>(dialog, "rbRemove")->setChecked(true);
            Click(Control<QPushButton>(dialog, "btnOk"));
        });
    }
    steps.start();
    // Removing every name still counts as success: the box ends empty, no ids remain, and OK is
    // disabled again.
    QVERIFY(m_picker->checkNames());
    QVERIFY(steps.allDone());
    QCOMPARE(names()->toPlainText(), QString());
    QVERIFY(m_picker->resultIds().isEmpty());
    QVERIFY(!button("btnOk")->isEnabled());
}

void TestFSelect::cancellingKeepsThePickerAndTheBox()
{
    type("krbtgt;  nobody;");
    ModalSteps steps;
    steps.then<TInvalidName>([](TInvalidName *dialog) { Click(Control<QPushButton>(dialog, "btnCancel")); });
    steps.start();
    // OK runs the check first; Cancel in Invalid Name keeps the picker open with its Rejected
    // result and leaves the box as typed, the found krbtgt included.
    Click(button("btnOk"));
    QVERIFY(steps.allDone());
    QVERIFY(m_picker->isVisible());
    QCOMPARE(m_picker->result(), int(QDialog::Rejected));
    QCOMPARE(names()->toPlainText(), QString("krbtgt;  nobody;"));
}

void TestFSelect::twoNamesGiveBothIdsInReverseOrder()
{
    // "Guest" would also find the group "Guests": these two names find one object each.
    type("Replicator;  krbtgt;  ");
    Click(button("btnOk"));
    QCOMPARE(m_picker->result(), int(QDialog::Accepted));
    // The ids come back in reverse typed order: krbtgt, typed second, comes first.
    QCOMPARE(m_picker->resultIds(), QStringList({idOf({"Active Directory Users and Computers", firstDomain, "Users", "krbtgt"}),
                                                 idOf({"Active Directory Users and Computers", firstDomain, "BuiltIn", "Replicator"})}));
    // Normalising also collapses the two blanks after each ";" to one.
    QCOMPARE(names()->toPlainText(), QString("Replicator; krbtgt; "));
}

void TestFSelect::okAfterASuccessfulCheckDoesNotCheckAgain()
{
    type("krbtgt;");
    Click(button("btnCheckNames"));
    QVERIFY(m_picker->namesChecked());
    const QStringList checked = m_picker->resultIds();
    // Were the check run again, the deleted user would open Invalid Name.
    Directory::RemoveChild(m_directory->FindById(checked.first()));
    Click(button("btnOk"));
    QCOMPARE(m_picker->result(), int(QDialog::Accepted));
    QCOMPARE(m_picker->resultIds(), checked);
}

void TestFSelect::editingAfterACheckMakesOkCheckAgain()
{
    type("krbtgt;");
    Click(button("btnCheckNames"));
    QVERIFY(m_picker->namesChecked());
    // Any edit to the box, even one that only appends, clears the checked state.
    names()->insertPlainText("nobody;");
    QVERIFY(!m_picker->namesChecked());
    ModalSteps steps;
    steps.then<TInvalidName>([](TInvalidName *dialog) {
        // The recheck reports only the unknown name; krbtgt still resolves.
        QCOMPARE(dialog->message(), QString("Cannot find nobody.  Correct the spelling or click Remove to delete the item"));
        Click(Control<QPushButton>(dialog, "btnCancel"));
    });
    steps.start();
    Click(button("btnOk"));
    QVERIFY(steps.allDone());
    QVERIFY(m_picker->isVisible());
}

void TestFSelect::aNameWithoutSemicolonIsLookedUp()
{
    // A name typed without a closing ";" is looked up, not dropped with nothing chosen.
    m_picker->setup(*m_directory, ClassFilter::UsersAndContacts);
    type("Administrator");
    // No ModalSteps is armed, so under this filter the lookup must find the single Administrator
    // object and accept without a dialog.
    Click(button("btnOk"));
    QCOMPARE(m_picker->result(), int(QDialog::Accepted));
    QCOMPARE(m_picker->resultIds(), QStringList{idOf({"Active Directory Users and Computers", firstDomain, "Users", "Administrator"})});
    QCOMPARE(names()->toPlainText(), QString("Administrator; "));
}

void TestFSelect::aCancelledRecheckLeavesNothingChecked()
{
    type("Adm;");
    ModalSteps first;
    first.then<TMatchingItems>([](TMatchingItems *dialog) {
        QVERIFY(SelectRow(Control<CandidateList>(dialog, "lvMatches"), "Domain Admins"));
        Click(Control<QPushButton>(dialog, "btnOk"));
    });
    first.start();
    Click(button("btnCheckNames"));
    QVERIFY(first.allDone());
    QVERIFY(m_picker->namesChecked());
    QCOMPARE(m_picker->resultIds().size(), 1);

    // The unchanged box checked again, the choice cancelled: nothing stands checked any more.
    ModalSteps again;
    // Checking an already checked, unchanged box runs the lookup again, and cancelling it clears
    // both the checked state and the ids.
    again.then<TMatchingItems>([](TMatchingItems *dialog) { Click(Control<QPushButton>(dialog, "btnCancel")); });
    again.start();
    Click(button("btnCheckNames"));
    QVERIFY(again.allDone());
    QVERIFY(!m_picker->namesChecked());
    QVERIFY(m_picker->resultIds().isEmpty());
    // The box keeps the text written by the first successful check.
    QCOMPARE(names()->toPlainText(), QString("Adm; "));

    // So OK checks once more instead of closing with no ids.
    ModalSteps onOk;
    onOk.then<TMatchingItems>([](TMatchingItems *dialog) { Click(Control<QPushButton>(dialog, "btnCancel")); });
    onOk.start();
    // Because nothing stands checked, OK looks the names up again; cancelling keeps the picker
    // open with a Rejected result.
    Click(button("btnOk"));
    QVERIFY(onOk.allDone());
    QVERIFY(m_picker->isVisible());
    QCOMPARE(m_picker->result(), int(QDialog::Rejected));
}

void TestFSelect::theHintIsNeverAName()
{
    // Any dialog the check opens is refused at once and counted.
    int opened = 0;
    QTimer dialogWatch;
    // Polling every 10 ms for an active modal dialog rejects and counts any dialog the check
    // opens, so a stray dialog cannot block the test.
    connect(&dialogWatch, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            ++opened;
            dialog->reject();
        }
    });
    dialogWatch.start(10);
    Click(button("btnCheckNames"));
    dialogWatch.stop();
    // The hint is never looked up as a name: no dialog opens, the check succeeds with no ids, and
    // the box is emptied.
    QCOMPARE(opened, 0);
    QVERIFY(m_picker->namesChecked());
    QVERIFY(m_picker->resultIds().isEmpty());
    QCOMPARE(names()->toPlainText(), QString());
}

// QTEST_MAIN supplies main and the application object; the moc include is needed because this
// Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(TestFSelect)
#include "TestFSelect.moc"
