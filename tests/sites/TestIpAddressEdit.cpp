// The IP-address edit and the subnet names computed from address and mask.
#include "sites/SubnetName.h"
#include "support/AccessibleText.h"
#include "widgets/IpAddressEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;
using namespace adsconsole;

class TestIpAddressEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void blankEditReadsZeros();
    void typingADotMovesToTheNextField();
    void aFullFieldMovesOn();
    void numbersAreCappedAt255();
    void onlyDigitsAreTaken();
    void backspaceInAnEmptyFieldGoesBack();
    void setTextFillsTheFields();
    void changesAreSignalled();
    void fieldsSayWhichEditTheyBelongTo();
    void subnetName_data();
    void subnetName();
    void prefixLength_data();
    void prefixLength();
};

void TestIpAddressEdit::fieldsSayWhichEditTheyBelongTo()
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *named = new IpAddressEdit(&form);
    named->setAccessibleName("Address:");
    auto *caption = new QLabel("&Mask", &form);
    auto *captioned = new IpAddressEdit(&form);
    caption->setBuddy(captioned);
    auto *bare = new IpAddressEdit(&form);
    for (QWidget *widget : std::initializer_list<QWidget *>{named, caption, captioned, bare})
        layout->addWidget(widget);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int index = 0; index < IpAddressEdit::FieldCount; ++index) {
        const QString place = QStringLiteral("field %1 of 4").arg(index + 1);
        QCOMPARE(ReadAloud(named->fieldEdit(index)), "Address: " + place);
        QCOMPARE(ReadAloud(captioned->fieldEdit(index)), "Mask: " + place);
        QCOMPARE(ReadAloud(bare->fieldEdit(index)), QStringLiteral("Field %1 of 4").arg(index + 1));
    }
}

void TestIpAddressEdit::blankEditReadsZeros()
{
    IpAddressEdit edit;
    QVERIFY(edit.isBlank());
    QCOMPARE(edit.text(), QString("0.0.0.0"));
    QCOMPARE(edit.field(0), -1);
}

void TestIpAddressEdit::typingADotMovesToTheNextField()
{
    IpAddressEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.fieldEdit(0)->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "10.");
    QTest::keyClicks(QApplication::focusWidget(), "14.");
    QTest::keyClicks(QApplication::focusWidget(), "209.");
    QTest::keyClicks(QApplication::focusWidget(), "14");
    QCOMPARE(edit.text(), QString("10.14.209.14"));
    QVERIFY(!edit.isBlank());
    // A dot in an empty field stays put.
    edit.clear();
    edit.fieldEdit(0)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), '.');
    QCOMPARE(QApplication::focusWidget(), edit.fieldEdit(0));
}

void TestIpAddressEdit::aFullFieldMovesOn()
{
    IpAddressEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.fieldEdit(0)->setFocus();
    for (const char *part : {"255", "255", "240", "0"})
        QTest::keyClicks(QApplication::focusWidget(), part);
    QCOMPARE(edit.text(), QString("255.255.240.0"));
}

void TestIpAddressEdit::numbersAreCappedAt255()
{
    IpAddressEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.fieldEdit(1)->setFocus();
    QTest::keyClicks(edit.fieldEdit(1), "300");
    QCOMPARE(edit.field(1), 255);
    edit.setField(2, 999);
    QCOMPARE(edit.field(2), 255);
}

void TestIpAddressEdit::onlyDigitsAreTaken()
{
    IpAddressEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.fieldEdit(0)->setFocus();
    QTest::keyClicks(edit.fieldEdit(0), "a1-b");
    QCOMPARE(edit.fieldEdit(0)->text(), QString("1"));
}

void TestIpAddressEdit::backspaceInAnEmptyFieldGoesBack()
{
    IpAddressEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setText("10.0.0.0");
    edit.fieldEdit(1)->clear();
    edit.fieldEdit(1)->setFocus();
    QTest::keyClick(edit.fieldEdit(1), Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), edit.fieldEdit(0));
}

void TestIpAddressEdit::setTextFillsTheFields()
{
    IpAddressEdit edit;
    edit.setText("192.168.7.1");
    QCOMPARE(edit.text(), QString("192.168.7.1"));
    QCOMPARE(edit.field(2), 7);
    edit.setText("1.2");
    QCOMPARE(edit.field(1), 2);
    QCOMPARE(edit.field(2), -1);
    QCOMPARE(edit.text(), QString("1.2.0.0"));
}

void TestIpAddressEdit::changesAreSignalled()
{
    IpAddressEdit edit;
    QSignalSpy fields(&edit, &IpAddressEdit::fieldChanged);
    QSignalSpy texts(&edit, &IpAddressEdit::textChanged);
    edit.setField(2, 240);
    QCOMPARE(fields.size(), 1);
    QCOMPARE(fields.first().first().toInt(), 2);
    QCOMPARE(texts.last().first().toString(), QString("0.0.240.0"));
}

void TestIpAddressEdit::subnetName_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::newRow("the dialog's own example") << "10.14.209.14" << "255.255.240.0" << "10.14.208.0/20";
    QTest::newRow("class A mask") << "10.0.0.1" << "255.0.0.0" << "10.0.0.0/8";
    QTest::newRow("24 bits") << "100.1.1.0" << "255.255.255.0" << "100.1.1.0/24";
    QTest::newRow("one host") << "192.168.1.7" << "255.255.255.255" << "192.168.1.7/32";
    QTest::newRow("mask with a gap") << "10.0.0.1" << "255.0.255.0" << "";
    QTest::newRow("empty mask") << "10.0.0.1" << "0.0.0.0" << "";
    QTest::newRow("malformed address") << "10.0.1" << "255.0.0.0" << "";
    QTest::newRow("number too big") << "10.0.0.256" << "255.0.0.0" << "";
}

void TestIpAddressEdit::subnetName()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QCOMPARE(SubnetName::Of(address, mask), name);
}

void TestIpAddressEdit::prefixLength_data()
{
    QTest::addColumn<uint>("mask");
    QTest::addColumn<int>("bits");
    QTest::newRow("/1") << 0x80000000u << 1;
    QTest::newRow("/20") << 0xFFFFF000u << 20;
    QTest::newRow("/32") << 0xFFFFFFFFu << 32;
    QTest::newRow("zero") << 0u << -1;
    QTest::newRow("ones at the end") << 0x000000FFu << -1;
    QTest::newRow("gap") << 0xFF00FF00u << -1;
}

void TestIpAddressEdit::prefixLength()
{
    QFETCH(uint, mask);
    QFETCH(int, bits);
    QCOMPARE(SubnetName::PrefixLength(mask), bits);
}

QTEST_MAIN(TestIpAddressEdit)
#include "TestIpAddressEdit.moc"
