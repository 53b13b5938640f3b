// The pages of the user and contact sheet.
#include "SheetFixture.h"

#include "model/TADSUser.h"
#include "sheets/TLOMAfAncestorProperties.h"
#include "sheets/UserGeneralPage.h"
#include "support/AccessibleText.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace vantrel;
using namespace adsconsole;

namespace {

class GeneralSheet final : public TLOMAfAncestorProperties
{
public:
    GeneralSheet() { addPage(general, QStringLiteral("General")); }
    UserGeneralPage *general = new UserGeneralPage;
};

struct Box
{
    const char *name;
    QString TADSUser::*field;
    const char *caption;
};

const Box boxes[]{
    {"edFirstName", &TADSUser::FirstName, "First name:"},
    {"edInitials", &TADSUser::Initials, "Initials:"},
    {"edLastName", &TADSUser::LastName, "Last name:"},
    {"edDisplayName", &TADSUser::DisplayName, "Display name:"},
    {"edDescription", &TADSUser::Description, "Description:"},
    {"edOffice", &TADSUser::Office, "Office:"},
    {"edTelephone", &TADSUser::Telephone, "Telephone number:"},
    {"edEMail", &TADSUser::EMail, "E-mail"},
    {"edWebPage", &TADSUser::WebPage, "Web page:"},
};

} // namespace

class TestUserPages : public QObject
{
    Q_OBJECT

private slots:
    void generalPageShowsEditsAndSavesEveryBox();
};

void TestUserPages::generalPageShowsEditsAndSavesEveryBox()
{
    auto directory = SeededDirectory();
    auto *user = dynamic_cast<TADSUser *>(DomainObject(*directory, {"Users", "Administrator"}));
    QVERIFY(user);
    user->Name = "<b>Admin</b>";
    int n = 0;
    for (const Box &box : boxes)
        user->*box.field = QStringLiteral("value %1").arg(++n);

    GeneralSheet sheet;
    sheet.setup(user);
    sheet.show();
    auto *name = Control<QLabel>(sheet.general, "lblName");
    QCOMPARE(name->text(), QString("<b>Admin</b>"));
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QVERIFY(!Control<QPushButton>(sheet.general, "btnOtherTelephone")->isEnabled());
    QVERIFY(!Control<QPushButton>(sheet.general, "btnOtherWebPage")->isEnabled());
    QVERIFY(!sheet.applyButton()->isEnabled());

    n = 0;
    for (const Box &box : boxes) {
        auto *edit = Control<QLineEdit>(sheet.general, box.name);
        QVERIFY2(edit, box.name);
        QCOMPARE(edit->text(), QStringLiteral("value %1").arg(++n));
        QCOMPARE(ReadAloud(edit), QString(box.caption));
        sheet.applyButton()->setEnabled(false);
        QTest::keyClicks(edit, "!");
        QVERIFY2(sheet.applyButton()->isEnabled(), box.name);
    }
    Click(sheet.applyButton());
    n = 0;
    for (const Box &box : boxes)
        QCOMPARE(user->*box.field, QStringLiteral("value %1!").arg(++n));
}

QTEST_MAIN(TestUserPages)
#include "TestUserPages.moc"
