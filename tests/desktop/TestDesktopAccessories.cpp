// The desktop's accessories: Run, the command prompt, System Properties,
// Startup and Recovery, and joining a domain.
#include "accessories/TCommandPrompt.h"
#include "accessories/Tidchangesdlg.h"
#include "accessories/TMyCompPropDlg.h"
#include "accessories/TRunDlg.h"
#include "accessories/TStartupandRecoveryDlg.h"
#include "accessories/TUserPassDlg.h"
#include "automation/SimClasses.h"
#include "automation/SimClient.h"
#include "support/ScriptedAnswerer.h"
#include "shell/DesktopTools.h"
#include "shell/TMainForm.h"
#include "support/AccessibleText.h"
#include "support/PrivateBus.h"
#include "support/WhenShown.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace vantrel;
using namespace desktop;

namespace {

// Matches the caption exactly, so any '&' accelerator marks must be included. Returns null when
// nothing matches, and callers trigger the result without checking.
QAction *startEntry(TMainForm &form, const QString &caption)
{
    for (QAction *action : form.startMenu()->actions()) {
        if (action->text() == caption)
            return action;
    }
    return nullptr;
}

// Same search over the My Computer menu. Callers pass "P&roperties" with its accelerator mark.
QAction *myComputerEntry(TMainForm &form, const QString &caption)
{
    for (QAction *action : form.myComputerMenu()->actions()) {
        if (action->text() == caption)
            return action;
    }
    return nullptr;
}

// Finds the button by object name anywhere under the parent. QVERIFY2 returns only from this
// helper, so a missing button is recorded as a failure while the calling test goes on to its next
// check.
void click(QWidget *parent, const char *button)
{
    QPushButton *target = parent->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY2(target, button);
    QTest::mouseClick(target, Qt::LeftButton);
}

// True when any descendant label's text equals the given text in full. A label that only contains
// the text does not count.
bool hasLabel(QWidget *parent, const QString &text)
{
    const QList<QLabel *> labels = parent->findChildren<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(), [&](QLabel *l) { return l->text() == text; });
}

} // namespace

class TestDesktopAccessories : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void runRecognisesItsCommands_data();
    void runRecognisesItsCommands();
    void runMmcConnectsTheSecurityAnalysisTool();
    void enterRunsWithoutAddingToTheList();
    void commandPromptAddsAPromptOnEveryFocus();
    void systemPropertiesShowTheComputer();
    void joiningADomain();
    void cancellingTheAccountKeepsIdentificationChangesOpen();
    void backToAWorkgroupWithoutMessages();
    void typedDomainIsShownAsTyped();
    void startupAndRecoveryKeepsItsChoices();
    void everyAccessoryIsAnnouncedWithItsTitle();

private:
    /** Runs the Run dialog from the Start menu with this text. */
    void run(const QString &text);
    /** Opens System Properties from My Computer, does action in it, and closes it with OK. */
    void inSystemProperties(const std::function<void(TMyCompPropDlg *)> &action);

    // Rebuilt in init() and destroyed in cleanup(), so every test function gets a fresh main form
    // and fresh accessory dialogs.
    std::unique_ptr<TMainForm> m_form;
};

void TestDesktopAccessories::init()
{
    // Bus registrations are cleared before the form is built, so no registration left by an
    // earlier test is seen by the new form.
    PrivateBus::instance()->clearRegistrations();
    m_form = std::make_unique<TMainForm>();
    m_form->show();
}

void TestDesktopAccessories::cleanup()
{
    // The form is destroyed first, and only then are the bus peers ended.
    m_form.reset();
    PrivateBus::instance()->endPeers();
}

// The callback must be registered before the menu entry is triggered, because it runs when the
// dialog appears. The check afterwards confirms that OK really closed the dialog.
void TestDesktopAccessories::run(const QString &text)
{
    TRunDlg *dialog = m_form->runDlg();
    WhenShown(dialog, [&] {
        dialog->openCombo()->setEditText(text);
        click(dialog, "OKBtn");
    });
    startEntry(*m_form, QStringLiteral("Run..."))->trigger();
    QVERIFY(!dialog->isVisible());
}

// A QCOMPARE failing inside the action returns only from the lambda. OK is still clicked, so the
// dialog closes and the menu trigger can return.
void TestDesktopAccessories::inSystemProperties(const std::function<void(TMyCompPropDlg *)> &action)
{
    TMyCompPropDlg *dialog = m_form->myCompPropDlg();
    WhenShown(dialog, [&] {
        action(dialog);
        click(dialog, "OKBtn");
    });
    myComputerEntry(*m_form, QStringLiteral("P&roperties"))->trigger();
    QVERIFY(!dialog->isVisible());
}

// The rows show that matching ignores case but not surrounding blanks: "COMMAND" opens the prompt,
// while " command" and "command " do not. Unknown and empty text open nothing.
void TestDesktopAccessories::runRecognisesItsCommands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("prompt");
    QTest::newRow("command") << "command" << true;
    QTest::newRow("COMMAND") << "COMMAND" << true;
    QTest::newRow("leading blank") << " command" << false;
    QTest::newRow("trailing blank") << "command " << false;
    QTest::newRow("another program") << "notepad" << false;
    QTest::newRow("empty") << "" << false;
}

// Before the first run, Browse is disabled and the history is empty. After the run, no message box
// may appear for any row, not even for an unknown program.
void TestDesktopAccessories::runRecognisesItsCommands()
{
    QFETCH(QString, text);
    QFETCH(bool, prompt);
    ScriptedAnswerer answers;
    TRunDlg *dialog = m_form->runDlg();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Run"));
    QVERIFY(!dialog->findChild<QPushButton *>("BrowseBtn")->isEnabled());
    QCOMPARE(dialog->openCombo()->count(), 0);
    run(text);
    QCOMPARE(m_form->commandPrompt()->isVisible(), prompt);
    QVERIFY(answers.shown().isEmpty());

    // The text stays for the next opening; Cancel only closes.
    QString shown;
    // A second opening reads back the text left in the field and leaves with Cancel, which must
    // not run anything.
    WhenShown(dialog, [&] {
        shown = dialog->openCombo()->currentText();
        click(dialog, "CancelBtn");
    });
    startEntry(*m_form, QStringLiteral("Run..."))->trigger();
    QCOMPARE(shown, text);
}

void TestDesktopAccessories::runMmcConnectsTheSecurityAnalysisTool()
{
    // The answerer records every message box, so an empty record proves nothing was shown while
    // the tool is missing.
    ScriptedAnswerer answers;
    // Not installed: nothing at all is shown.
    run(QStringLiteral("mmc"));
    QVERIFY(answers.shown().isEmpty());
    SimClient *analysis = m_form->tools().client(QStringLiteral("TSecurityAnalysisSimServer"));
    QVERIFY(!analysis->Connected());

    // Installed, it is connected.
    QVERIFY(PrivateBus::instance()->writeServiceFile(analysis->classInfo().busName(),
                                                     QStringLiteral(SIMSERVER_PROGRAM " TSecurityAnalysisSimServer -automation")));
    // Upper case again checks the case-insensitive match, this time for "mmc" once the service
    // file exists.
    run(QStringLiteral("MMC"));
    QVERIFY(analysis->Connected());
    QVERIFY(answers.shown().isEmpty());
}

void TestDesktopAccessories::enterRunsWithoutAddingToTheList()
{
    TRunDlg *dialog = m_form->runDlg();
    // Each round opens the dialog afresh. The history count of 0 after each round shows that Enter
    // ran the text without adding it to the list, while the text itself stays in the field.
    for (const QString &text : {QStringLiteral("command"), QStringLiteral("notepad")}) {
        bool closedByEnter = false;
        WhenShown(dialog, [&] {
            QComboBox *open = dialog->openCombo();
            open->setEditText(text);
            QTest::keyClick(open->lineEdit(), Qt::Key_Return);
            closedByEnter = !dialog->isVisible();
            // If Enter left the dialog open, Cancel closes it so the trigger returns and the
            // failed flag is reported.
            if (!closedByEnter)
                click(dialog, "CancelBtn");
        });
        startEntry(*m_form, QStringLiteral("Run..."))->trigger();
        QVERIFY(closedByEnter);
        QCOMPARE(dialog->openCombo()->count(), 0);
        QCOMPARE(dialog->openCombo()->currentText(), text);
    }
    // Enter pressed OK: "command" opened the prompt.
    QVERIFY(m_form->commandPrompt()->isVisible());
}

void TestDesktopAccessories::commandPromptAddsAPromptOnEveryFocus()
{
    TCommandPrompt *prompt = m_form->commandPrompt();
    QPlainTextEdit *text = prompt->textArea();
    QCOMPARE(prompt->windowTitle(), QStringLiteral("Command Prompt"));
    QCOMPARE(text->palette().color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(text->palette().color(QPalette::Text), QColor(Qt::white));
    QVERIFY(text->font().bold());
    // This is the text shown before the prompt has ever had focus; it ends with one prompt line.
    const QString initial = QStringLiteral("Microsoft Windows 2000 [Version 5.00.21\n(C) Copyright 1985-2000 Microsoft Corp.\n\nC:\\WINNT>\n");
    QCOMPARE(text->toPlainText(), initial);

    run(QStringLiteral("command"));
    QVERIFY(QTest::qWaitForWindowActive(prompt));
    QTRY_VERIFY(text->hasFocus());
    // Taking the focus added a prompt; the caret stands at the end of it, nothing selected.
    QCOMPARE(text->toPlainText(), initial + QStringLiteral("C:\\WINNT>\n"));
    // The caret sits just before the final newline, at the end of "C:\WINNT>". With the text
    // ending "C:\WINNT>\n", the position is the size minus 1.
    QCOMPARE(text->textCursor().position(), text->toPlainText().size() - 1);
    QVERIFY(!text->textCursor().hasSelection());

    // Typing runs nothing.
    QTest::keyClicks(text, QStringLiteral("dir"));
    QTest::keyClick(text, Qt::Key_Return);
    QVERIFY(text->toPlainText().endsWith(QStringLiteral("C:\\WINNT>dir\n\n")));

    // Away and back: another prompt, caret at the very end.
    for (int round = 0; round < 2; ++round) {
        // Activating the main form takes the focus away, and reactivating the prompt gives it
        // back, which must add one more prompt line.
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        prompt->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(prompt));
        // In round 0 the new prompt follows the blank line left by "dir" and Enter. In round 1 it
        // follows the prompt added in round 0, so two prompt lines end the text.
        QTRY_VERIFY(text->toPlainText().endsWith(QString(round + 1 == 1 ? "dir\n\nC:\\WINNT>\n" : "C:\\WINNT>\nC:\\WINNT>\n")));
        // Unlike the first focus, the caret after refocusing stands past the final newline.
        QCOMPARE(text->textCursor().position(), text->toPlainText().size());
    }

    // Closing hides it; the text is there at the next showing.
    const QString kept = text->toPlainText();
    prompt->close();
    QVERIFY(!prompt->isVisible());
    run(QStringLiteral("command"));
    // startsWith is used because showing the prompt again adds another prompt line after the kept
    // text.
    QTRY_VERIFY(text->toPlainText().startsWith(kept));
}

void TestDesktopAccessories::systemPropertiesShowTheComputer()
{
    inSystemProperties([](TMyCompPropDlg *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("System Properties"));
        QStringList tabs;
        for (int i = 0; i < dialog->pages()->count(); ++i)
            tabs.append(dialog->pages()->tabText(i));
        QCOMPARE(tabs, (QStringList{"General", "Network Identification", "Hardware", "User Profiles", "Advanced"}));
        QCOMPARE(dialog->pages()->currentIndex(), 0);
        QWidget *general = dialog->pages()->widget(0);
        for (const char *fact : {"System:", "Microsoft Windows 2000", "5.00.2195", "Service Pack 3", "Registered to:", "John Doe",
                                 "Quendal, Inc.", "Computer:", "x86 Family 6 Model 7 Stepping 3", "AT/AT Compatible", "392,688 KB Ram"})
            QVERIFY2(hasLabel(general, QLatin1String(fact)), fact);
        const QList<QLabel *> labels = general->findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [](QLabel *l) {
            // At least one General-page label must be digits grouped 5-3-7-5 and joined by
            // hyphens.
            return QRegularExpression(QStringLiteral("^\\d{5}-\\d{3}-\\d{7}-\\d{5}$")).match(l->text()).hasMatch();
        }));
        QWidget *identification = dialog->pages()->widget(1);
        QVERIFY(hasLabel(identification, QStringLiteral("Windows uses the following informatoin to identify your computer on the network.")));
        QVERIFY(hasLabel(identification, QStringLiteral("To renmae this computer or join a domain, click Properties.")));
        QVERIFY(hasLabel(identification, QStringLiteral("zirn-uv4L664x21")));
        QCOMPARE(dialog->membershipCaption()->text(), QStringLiteral("Workgroup:"));
        QCOMPARE(dialog->membershipValue()->text(), QStringLiteral("WORKGROUP"));
        // Leaving the dialog on the last tab lets the second opening show that the page resets to
        // index 0.
        dialog->pages()->setCurrentIndex(4);
    });
    // Every showing starts on "General".
    inSystemProperties([](TMyCompPropDlg *dialog) { QCOMPARE(dialog->pages()->currentIndex(), 0); });
}

void TestDesktopAccessories::joiningADomain()
{
    ScriptedAnswerer answers;
    // Answers are consumed in order. Ok goes to the welcome message and No to the reboot question.
    answers.setNextAnswer(MessageAnswer::Ok);
    answers.setNextAnswer(MessageAnswer::No);
    Tidchangesdlg *changes = m_form->idchangesdlg();
    TUserPassDlg *account = m_form->userPassDlg();
    QVERIFY(hasLabel(changes, QStringLiteral("You can change the name and the membership of this computer.  Changes may affect access to network resources.")));
    QVERIFY(changes->workgroupOption()->isChecked());
    QCOMPARE(changes->workgroupEdit()->text(), QStringLiteral("WORKGROUP"));
    QVERIFY(changes->domainEdit()->text().isEmpty());
    QCOMPARE(account->passwordEdit()->echoMode(), QLineEdit::Password);
    // The password field masks typed text with one '*' per character. It is cleared so the typing
    // does not carry into the account prompt below.
    QTest::keyClicks(account->passwordEdit(), QStringLiteral("pass"));
    QCOMPARE(account->passwordEdit()->displayText(), QStringLiteral("****"));
    account->passwordEdit()->clear();

    // Both callbacks are registered before System Properties opens. Properties there opens the
    // changes dialog, and its OK in turn opens the account dialog.
    WhenShown(account, [&] {
        account->nameEdit()->setText(QStringLiteral("Administrator"));
        click(account, "OKBtn");
    });
    WhenShown(changes, [&] {
        // The click lands 6 pixels from the left edge at half height, where the radio indicator is
        // drawn, rather than in the middle of the caption.
        QTest::mouseClick(changes->domainOption(), Qt::LeftButton, {}, QPoint(6, changes->domainOption()->height() / 2));
        QVERIFY(changes->domainOption()->isChecked());
        changes->domainEdit()->setText(QStringLiteral("quendal.local"));
        click(changes, "OKBtn");
    });
    inSystemProperties([](TMyCompPropDlg *dialog) {
        dialog->pages()->setCurrentIndex(1);
        click(dialog, "PropertiesBtn");
        QCOMPARE(dialog->membershipCaption()->text(), QStringLiteral("Domain:"));
        QCOMPARE(dialog->membershipValue()->text(), QStringLiteral("quendal.local"));
    });
    // Exactly two messages are expected: the welcome and the reboot question.
    QCOMPARE(answers.shown().size(), 2);
    QCOMPARE(answers.shown()[0].kind, MessageKind::Information);
    QCOMPARE(answers.shown()[0].text, QStringLiteral("Welcome to the quendal.local domain."));
    QCOMPARE(answers.shown()[1].kind, MessageKind::Confirmation);
    QCOMPARE(answers.shown()[1].text, QStringLiteral("You must reboot your computer in order for the changes to take effect.  Reboot now?"));
    QVERIFY(!changes->isVisible());

    // Nothing is checked: an empty domain is welcome too.
    answers.clear();
    // This time no user name is entered and the domain is left empty, yet the join still goes
    // through. The domain is spliced in as is, which leaves two blanks in the welcome text.
    WhenShown(account, [&] { click(account, "OKBtn"); });
    WhenShown(changes, [&] {
        changes->domainEdit()->clear();
        click(changes, "OKBtn");
    });
    inSystemProperties([](TMyCompPropDlg *dialog) { click(dialog, "PropertiesBtn"); });
    // value(0) returns an empty entry when nothing was shown, so a missing message fails the
    // comparison instead of indexing past the end.
    QCOMPARE(answers.shown().value(0).text, QStringLiteral("Welcome to the  domain."));
}

void TestDesktopAccessories::cancellingTheAccountKeepsIdentificationChangesOpen()
{
    ScriptedAnswerer answers;
    Tidchangesdlg *changes = m_form->idchangesdlg();
    TUserPassDlg *account = m_form->userPassDlg();
    bool stayedOpen = false;
    WhenShown(changes, [&] {
        changes->domainOption()->setChecked(true);
        changes->domainEdit()->setText(QStringLiteral("QUENDAL"));
        // Registered inside the changes callback because the account dialog only appears once OK
        // is clicked in the changes dialog.
        WhenShown(account, [&] { click(account, "CancelBtn"); });
        click(changes, "OKBtn");
        // Cancelling the account must leave the changes dialog open. The following Cancel then
        // closes it without any change.
        stayedOpen = changes->isVisible();
        click(changes, "CancelBtn");
    });
    inSystemProperties([](TMyCompPropDlg *dialog) {
        click(dialog, "PropertiesBtn");
        QCOMPARE(dialog->membershipCaption()->text(), QStringLiteral("Workgroup:"));
        QCOMPARE(dialog->membershipValue()->text(), QStringLiteral("WORKGROUP"));
    });
    QVERIFY(stayedOpen);
    QVERIFY(answers.shown().isEmpty());
}

void TestDesktopAccessories::backToAWorkgroupWithoutMessages()
{
    ScriptedAnswerer answers;
    Tidchangesdlg *changes = m_form->idchangesdlg();
    // Only the changes dialog is handled here. Choosing a workgroup neither asks for an account
    // nor shows a message.
    WhenShown(changes, [&] {
        changes->workgroupOption()->setChecked(true);
        changes->workgroupEdit()->setText(QStringLiteral("LAB"));
        click(changes, "OKBtn");
    });
    inSystemProperties([](TMyCompPropDlg *dialog) {
        click(dialog, "PropertiesBtn");
        QCOMPARE(dialog->membershipCaption()->text(), QStringLiteral("Workgroup:"));
        QCOMPARE(dialog->membershipValue()->text(), QStringLiteral("LAB"));
    });
    QVERIFY(answers.shown().isEmpty());
}

void TestDesktopAccessories::typedDomainIsShownAsTyped()
{
    // The markup-like text checks that the membership value is shown, read aloud, and welcomed
    // literally, never interpreted as rich text.
    const QString typed = QStringLiteral("<b>corp</b> <i>lab</i>");
    ScriptedAnswerer answers;
    answers.setNextAnswer(MessageAnswer::Ok);
    answers.setNextAnswer(MessageAnswer::No);
    Tidchangesdlg *changes = m_form->idchangesdlg();
    TUserPassDlg *account = m_form->userPassDlg();
    WhenShown(account, [&] { click(account, "OKBtn"); });
    WhenShown(changes, [&] {
        changes->domainOption()->setChecked(true);
        changes->domainEdit()->setText(typed);
        click(changes, "OKBtn");
    });
    inSystemProperties([&](TMyCompPropDlg *dialog) {
        dialog->pages()->setCurrentIndex(1);
        click(dialog, "PropertiesBtn");
        QLabel *value = dialog->membershipValue();
        QCOMPARE(value->text(), typed);
        QCOMPARE(value->textFormat(), Qt::PlainText);
        // Read aloud as typed, under its caption.
        QCOMPARE(ReadAloud(value), typed);
        QVERIFY(LabelledBy(value, dialog->membershipCaption()));
        // The full name label is found by object name, while its caption is found by text among
        // the page's labels.
        QLabel *fullName = dialog->findChild<QLabel *>("FullComputerName");
        const QList<QLabel *> labels = dialog->pages()->widget(1)->findChildren<QLabel *>();
        const auto caption = std::find_if(labels.cbegin(), labels.cend(),
                                          [](QLabel *l) { return l->text() == QStringLiteral("Full computer name:"); });
        QVERIFY(caption != labels.cend());
        QCOMPARE(ReadAloud(fullName), QStringLiteral("zirn-uv4L664x21"));
        QVERIFY(LabelledBy(fullName, *caption));
    });
    QCOMPARE(answers.shown().value(0).text, "Welcome to the " + typed + " domain.");
}

void TestDesktopAccessories::startupAndRecoveryKeepsItsChoices()
{
    TStartupandRecoveryDlg *startup = m_form->startupandRecoveryDlg();
    QCOMPARE(startup->windowTitle(), QStringLiteral("Startup and Recovery"));
    QCOMPARE(startup->operatingSystems()->currentText(), QStringLiteral("\"Microsoft Windows 2000 Server\" /fastdetect"));
    QCOMPARE(startup->operatingSystems()->itemText(1), QStringLiteral("\"Microsoft Windows 2000\""));
    // The caption holds 21 blanks, and the seconds spin box is placed over them; the check inside
    // the loop verifies it lies within the check box.
    QCOMPARE(startup->displayList()->text(), QStringLiteral("Display list of operating systems for") + QString(21, u' ') + QStringLiteral("seconds"));
    QVERIFY(startup->displayList()->isChecked());
    QCOMPARE(startup->seconds()->value(), 30);
    QCOMPARE(startup->seconds()->maximum(), 99999);
    QCOMPARE(startup->dumpType()->currentText(), QStringLiteral("Complete Memory Dump"));
    QCheckBox *writeEvent = startup->findChild<QCheckBox *>("WriteEventCheck");
    QVERIFY(writeEvent->isChecked() && !writeEvent->isEnabled());
    QVERIFY(!startup->findChild<QCheckBox *>("OverwriteCheck")->isChecked());
    QCOMPARE(startup->findChild<QLineEdit *>("DumpFileEdit")->text(), QStringLiteral("%SystemRoot%\\MEMORY.DMP"));

    // Cancel runs first and OK second. Both leave "Small Memory Dump (64 kb)" chosen, so even
    // Cancel keeps the choice made in the dialog.
    for (const char *button : {"CancelBtn", "OKBtn"}) {
        WhenShown(startup, [&] {
            // The number field stands over the blanks of the caption, inside the check box.
            QVERIFY(startup->displayList()->rect().contains(startup->seconds()->geometry()));
            startup->dumpType()->setCurrentIndex(1);
            click(startup, button);
        });
        // The dialog is reached through the Advanced tab's button, which is how the callback
        // registered above gets to run.
        inSystemProperties([](TMyCompPropDlg *dialog) {
            dialog->pages()->setCurrentIndex(4);
            click(dialog, "StartupAndRecoveryBtn");
        });
        QCOMPARE(startup->dumpType()->currentText(), QStringLiteral("Small Memory Dump (64 kb)"));
    }
}

void TestDesktopAccessories::everyAccessoryIsAnnouncedWithItsTitle()
{
    const QList<QWidget *> windows{m_form->runDlg(), m_form->commandPrompt(), m_form->myCompPropDlg(),
                                   m_form->startupandRecoveryDlg(), m_form->idchangesdlg(), m_form->userPassDlg()};
    for (QWidget *shown : windows) {
        QAccessibleInterface *announced = QAccessible::queryAccessibleInterface(shown);
        // Each window must be announced as either a window or a dialog, and its accessible name
        // must equal its non-empty title.
        QVERIFY2(announced->role() == QAccessible::Window || announced->role() == QAccessible::Dialog,
                 qPrintable(shown->objectName()));
        QVERIFY(!shown->windowTitle().isEmpty());
        QCOMPARE(announced->text(QAccessible::Name), shown->windowTitle());
        // Every control a learner can use is read by its caption, without the accelerator marks.
        for (QWidget *control : shown->findChildren<QWidget *>()) {
            // Skipped controls are those that cannot take focus, tab widgets, unnamed widgets, and
            // Qt's internal "qt_" children. Every other control needs a non-empty accessible name
            // without '&'.
            if (control->focusPolicy() == Qt::NoFocus || qobject_cast<QTabWidget *>(control)
                || control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QString name = control->accessibleName();
            QVERIFY2(!name.isEmpty() && !name.contains(u'&'), qPrintable(control->objectName() + QStringLiteral(": ") + name));
        }
    }
}

VANTREL_PRIVATE_BUS_TEST_MAIN(TestDesktopAccessories)
#include "TestDesktopAccessories.moc"
