// The close reminder dialog and the SimCloseReminder setting.
#include "automation/TCloseSimDlg.h"
#include "platform/SettingsStore.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace vantrel;

class TestCloseReminder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void formsShowTheirTexts_data();
    void formsShowTheirTexts();
    void reminderFollowsTheStoredValue_data();
    void reminderFollowsTheStoredValue();
    void eitherButtonWritesTheSetting_data();
    void eitherButtonWritesTheSetting();
    void titleBarCloseAnswersNeitherAndWritesNothing();
    void checkBoxKeepsItsStateBetweenShowings();

private:
    /** Runs action on the dialog once it is up, then asks it and returns the answer. */
    static TCloseSimDlg::Answer askAndDo(TCloseSimDlg &dialog, const std::function<void()> &action);
    static QString stored() { return SettingsStore().readString(QStringLiteral("Misc"), QStringLiteral("SimCloseReminder"), QStringLiteral("<none>")); }

    // The temporary folder lasts through every test function and is removed with the test object.
    QTemporaryDir m_config;
};

void TestCloseReminder::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Points the default settings file into the temporary folder before any store is made, so the
    // tests never touch the user's own settings.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
}

void TestCloseReminder::init()
{
    // init runs before each test function and data row, so each starts with no settings file and
    // sees the setting as missing.
    QFile::remove(SettingsStore::defaultFilePath());
}

TCloseSimDlg::Answer TestCloseReminder::askAndDo(TCloseSimDlg &dialog, const std::function<void()> &action)
{
    // The dialog appears only inside ask(), so the action cannot run before the call. A timer
    // checks every 5 ms and runs the action on the first tick that finds the dialog visible; it
    // stops itself first, so the action runs once.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        if (dialog.isVisible()) {
            poll.stop();
            action();
        }
    });
    poll.start(5);
    return dialog.ask();
}

void TestCloseReminder::formsShowTheirTexts_data()
{
    QTest::addColumn<TCloseSimDlg::Form>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("tools") << TCloseSimDlg::Form::Simulation << "Close Simulation?"
                           << "The inputs you have created here may be used in excercises to follow. \n\n"
                              "Are you sure you wish to close the simulation?";
    QTest::newRow("lab window") << TCloseSimDlg::Form::Desktop << "Close Desktop?"
                                << "The inputs you have created through the Desktop may be used in exercises to follow. \n\n"
                                   "Are you sure you wish to close the Desktop and any open simulations?";
}

void TestCloseReminder::formsShowTheirTexts()
{
    QFETCH(TCloseSimDlg::Form, form);
    QFETCH(QString, title);
    QFETCH(QString, text);
    TCloseSimDlg dialog(form);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(dialog.findChild<QLabel *>("Label1")->text(), text);
    auto *box = dialog.findChild<QCheckBox *>("CheckBox1");
    QCOMPARE(box->text(), QStringLiteral("Do not remind me again!"));
    QVERIFY(!box->isChecked());
    QCOMPARE(dialog.findChild<QPushButton *>("OKBtn")->text(), QStringLiteral("Yes"));
    QCOMPARE(dialog.findChild<QPushButton *>("Button1")->text(), QStringLiteral("No"));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

void TestCloseReminder::reminderFollowsTheStoredValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("remind");
    // A null value writes nothing. The empty row does write an empty string, which is not a number
    // and so falls back to the default of reminding.
    QTest::newRow("missing") << QString() << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    // Any number other than 0, negative ones included, keeps the reminder on.
    QTest::newRow("another number") << "7" << true;
    QTest::newRow("negative") << "-1" << true;
    QTest::newRow("not a number") << "no" << true;
    QTest::newRow("empty") << "" << true;
}

void TestCloseReminder::reminderFollowsTheStoredValue()
{
    QFETCH(QString, value);
    QFETCH(bool, remind);
    if (!value.isNull())
        QVERIFY(SettingsStore().writeString(QStringLiteral("Misc"), QStringLiteral("SimCloseReminder"), value));
    QCOMPARE(TCloseSimDlg::reminderOn(), remind);
}

void TestCloseReminder::eitherButtonWritesTheSetting_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("dontRemind");
    QTest::addColumn<TCloseSimDlg::Answer>("answer");
    QTest::addColumn<QString>("stored");
    // The checkbox decides the stored value, not the button: checked stores 0 and unchecked stores
    // 1, whether the answer is Yes or No.
    QTest::newRow("Yes") << "OKBtn" << false << TCloseSimDlg::Answer::Yes << "1";
    QTest::newRow("Yes, do not remind") << "OKBtn" << true << TCloseSimDlg::Answer::Yes << "0";
    QTest::newRow("No") << "Button1" << false << TCloseSimDlg::Answer::No << "1";
    QTest::newRow("No, do not remind") << "Button1" << true << TCloseSimDlg::Answer::No << "0";
}

void TestCloseReminder::eitherButtonWritesTheSetting()
{
    QFETCH(QString, button);
    QFETCH(bool, dontRemind);
    QFETCH(TCloseSimDlg::Answer, answer);
    QFETCH(QString, stored);
    // A stored "0" is turned back on by answering with the box unchecked.
    QVERIFY(SettingsStore().writeString(QStringLiteral("Misc"), QStringLiteral("SimCloseReminder"), dontRemind ? "1" : "0"));
    TCloseSimDlg dialog(TCloseSimDlg::Form::Simulation);
    const TCloseSimDlg::Answer given = askAndDo(dialog, [&] {
        // One click checks the box, since the dialog starts unchecked, as formsShowTheirTexts
        // checks.
        if (dontRemind)
            QTest::mouseClick(dialog.findChild<QCheckBox *>("CheckBox1"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
    });
    QCOMPARE(given, answer);
    QCOMPARE(this->stored(), stored);
    // Either button also hides the dialog.
    QVERIFY(!dialog.isVisible());
}

void TestCloseReminder::titleBarCloseAnswersNeitherAndWritesNothing()
{
    TCloseSimDlg dialog(TCloseSimDlg::Form::Simulation);
    const TCloseSimDlg::Answer given = askAndDo(dialog, [&] {
        dialog.findChild<QCheckBox *>("CheckBox1")->setChecked(true);
        // Neither button cancels: Escape leaves the question up.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        // close() stands in for the title bar's close button and is expected to answer None. The
        // checked box is then ignored, so nothing is stored.
        dialog.close();
    });
    QCOMPARE(given, TCloseSimDlg::Answer::None);
    QCOMPARE(stored(), QStringLiteral("<none>"));
    // With no stored value, the default of reminding holds.
    QVERIFY(TCloseSimDlg::reminderOn());
}

void TestCloseReminder::checkBoxKeepsItsStateBetweenShowings()
{
    TCloseSimDlg dialog(TCloseSimDlg::Form::Desktop);
    // The same dialog object is shown twice. The first answer, No with the box checked, stores 0.
    askAndDo(dialog, [&] {
        dialog.findChild<QCheckBox *>("CheckBox1")->setChecked(true);
        dialog.findChild<QPushButton *>("Button1")->click();
    });
    bool stillChecked = false;
    const TCloseSimDlg::Answer again = askAndDo(dialog, [&] {
        stillChecked = dialog.findChild<QCheckBox *>("CheckBox1")->isChecked();
        // Return sent to the Yes button answers Yes.
        QTest::keyClick(dialog.findChild<QPushButton *>("OKBtn"), Qt::Key_Return);
    });
    QVERIFY(stillChecked);
    QCOMPARE(again, TCloseSimDlg::Answer::Yes);
    // The box is still checked, so the stored value stays 0.
    QCOMPARE(stored(), QStringLiteral("0"));
}

// QTEST_MAIN builds the application the dialogs need and runs each private slot in declaration
// order, with init before each one.
QTEST_MAIN(TestCloseReminder)
#include "TestCloseReminder.moc"
