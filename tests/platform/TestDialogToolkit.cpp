// What every dialog is built with: the button row, centring and masked edits.
#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "platform/DialogControls.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

using namespace vantrel;

namespace {

/** A dialog with the row "OK", "Cancel", "&Apply" (closing as OK) and "&Browse..." (its own handler). */
struct RowDialog
{
    RowDialog(ButtonRole okRole = ButtonRole::Accept)
    {
        auto *layout = new QVBoxLayout(&dialog);
        auto *row = new DialogButtonRow(&dialog);
        ok = row->addOk(QStringLiteral("btnOk"), okRole);
        cancel = row->addCancel(QStringLiteral("btnCancel"));
        apply = row->addButton(QStringLiteral("&Apply"), QStringLiteral("btnApply"), ButtonRole::Accept);
        browse = row->addButton(QStringLiteral("&Browse..."), QStringLiteral("btnBrowse"), ButtonRole::Own);
        layout->addWidget(row);
    }

    QDialog dialog;
    QPushButton *ok;
    QPushButton *cancel;
    QPushButton *apply;
    QPushButton *browse;
};

bool centred(const QWidget &window)
{
    const QPoint offset = window.frameGeometry().center() - window.screen()->availableGeometry().center();
    return offset.manhattanLength() <= 1;
}

} // namespace

class TestDialogToolkit : public QObject
{
    Q_OBJECT

private slots:
    void rowHoldsItsButtonsInOrder();
    void rowButtonsActByRole_data();
    void rowButtonsActByRole();
    void enterPressesOkWhereverTheFocusIs();
    void dialogIsCentredEveryTimeItIsShown();
    void maskedEditShowsAsterisks();
};

void TestDialogToolkit::rowHoldsItsButtonsInOrder()
{
    RowDialog form;
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.dialog));
    QList<QPushButton *> inOrder{form.ok, form.cancel, form.apply, form.browse};
    QStringList captions, spoken;
    for (qsizetype i = 0; i < inOrder.size(); ++i) {
        captions.append(inOrder[i]->text());
        spoken.append(inOrder[i]->accessibleName());
        if (i > 0)
            QVERIFY(inOrder[i - 1]->geometry().right() < inOrder[i]->geometry().left());
    }
    QCOMPARE(captions, (QStringList{"OK", "Cancel", "&Apply", "&Browse..."}));
    QCOMPARE(spoken, (QStringList{"OK", "Cancel", "Apply", "Browse..."}));
    QVERIFY(form.ok->isDefault());
    for (QPushButton *other : {form.cancel, form.apply, form.browse})
        QVERIFY(!other->isDefault() && !other->autoDefault());
    // Right-aligned: the last button ends at the dialog's right margin.
    QVERIFY(form.browse->mapTo(&form.dialog, QPoint(form.browse->width(), 0)).x() > form.dialog.width() - 20);
}

void TestDialogToolkit::rowButtonsActByRole_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("okChecksFirst");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("result");
    QTest::newRow("OK accepts") << "btnOk" << false << true << int(QDialog::Accepted);
    QTest::newRow("OK with its own handler stays") << "btnOk" << true << false << int(QDialog::Rejected);
    QTest::newRow("Cancel rejects") << "btnCancel" << false << true << int(QDialog::Rejected);
    QTest::newRow("Apply accepts") << "btnApply" << false << true << int(QDialog::Accepted);
    QTest::newRow("Browse has its own handler") << "btnBrowse" << false << false << int(QDialog::Rejected);
}

void TestDialogToolkit::rowButtonsActByRole()
{
    QFETCH(QString, button);
    QFETCH(bool, okChecksFirst);
    QFETCH(bool, closes);
    QFETCH(int, result);
    RowDialog form(okChecksFirst ? ButtonRole::Own : ButtonRole::Accept);
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.dialog));
    QTest::mouseClick(form.dialog.findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(!form.dialog.isVisible(), closes);
    QCOMPARE(form.dialog.result(), result);
}

void TestDialogToolkit::enterPressesOkWhereverTheFocusIs()
{
    RowDialog form(ButtonRole::Own);
    int okPresses = 0;
    connect(form.ok, &QPushButton::clicked, this, [&] { ++okPresses; });
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.dialog));
    for (QPushButton *focused : {form.cancel, form.browse}) {
        focused->setFocus();
        QTRY_VERIFY(focused->hasFocus());
        QTest::keyClick(focused, Qt::Key_Return);
    }
    QCOMPARE(okPresses, 2);
    QVERIFY(form.dialog.isVisible());
}

void TestDialogToolkit::dialogIsCentredEveryTimeItIsShown()
{
    QDialog dialog;
    dialog.setFixedSize(240, 120);
    CentreWhenShown(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(centred(dialog));

    dialog.hide();
    dialog.move(dialog.screen()->availableGeometry().topLeft());
    QVERIFY(!centred(dialog));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(centred(dialog));
}

void TestDialogToolkit::maskedEditShowsAsterisks()
{
    QLineEdit edit;
    MaskWithAsterisks(&edit);
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("pass"));
    QCOMPARE(edit.text(), QStringLiteral("pass"));
    QCOMPARE(edit.displayText(), QStringLiteral("****"));
}

QTEST_MAIN(TestDialogToolkit)
#include "TestDialogToolkit.moc"
