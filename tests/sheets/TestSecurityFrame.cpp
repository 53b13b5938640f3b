// The Security page: captions, the Allow/Deny click rule, adding and removing principals.
#include "support/ConsoleFixture.h"

#include "model/DefaultSecurity.h"
#include "model/PrincipalDisplayName.h"
#include "model/TAClObject.h"
#include "model/TADSUser.h"
#include "support/ScriptedAnswerer.h"
#include "support/SecuritySheet.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QtTest>

using namespace vantrel;
using namespace adsconsole;

namespace {

struct Line
{
    bool allow;
    bool deny;
    bool operator==(const Line &) const = default;
};

} // namespace

Q_DECLARE_METATYPE(Line)

class TestSecurityFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void captionsAreSortedAndQualified();
    void clickRuleFollowsTheColumn_data();
    void clickRuleFollowsTheColumn();
    void fullControlCarriesEveryLine();
    void keyboardTogglesTheCurrentCell();
    void addRefusesOnlyAListedCaption();
    void changesWaitForOkOrApply();

private:
    TADSUser *user() { return dynamic_cast<TADSUser *>(DomainObject(*m_directory, {"Users", "Administrator"})); }
    QTreeWidget *principals() { return Control<QTreeWidget>(m_sheet->security, "lvPrincipals"); }
    QTreeWidget *permissions() { return Control<QTreeWidget>(m_sheet->security, "lvPermissions"); }
    /** Clicks a permission line at a distance from the list's left edge. */
    void clickLine(int line, int x)
    {
        const QRect row = permissions()->visualItemRect(permissions()->topLevelItem(line));
        QTest::mouseClick(permissions()->viewport(), Qt::LeftButton, {}, QPoint(x, row.center().y()));
    }
    /** The lines of the principal's entry as stored once Apply has written the page. */
    QList<Line> stored(const QString &caption)
    {
        if (m_sheet->applyButton()->isEnabled())
            Click(m_sheet->applyButton());
        QList<Line> lines;
        for (const auto &entry : user()->AccessEntries) {
            if (PrincipalDisplayName(m_directory->FindById(entry->PrincipalId)) == caption) {
                for (const auto &permission : entry->Permissions)
                    lines.append({permission->Allow, permission->Deny});
            }
        }
        return lines;
    }

    std::unique_ptr<Directory> m_directory;
    std::unique_ptr<SecuritySheet> m_sheet;
};

const QString domainAdmins = QStringLiteral("Domain Admins  (QUENDAL\\Domain Admins)");
constexpr int permissionX = 100;
constexpr int allowX = 260 + 20;
constexpr int denyX = 260 + 49 + 20;

void TestSecurityFrame::init()
{
    m_directory = SeededDirectory();
    m_sheet = std::make_unique<SecuritySheet>();
    m_sheet->resize(600, 600);
    m_sheet->setup(user());
    m_sheet->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_sheet.get()));
}

void TestSecurityFrame::captionsAreSortedAndQualified()
{
    // An entry whose principal is gone stays stored but is not listed.
    user()->AccessEntries.push_back(std::make_unique<TAClObject>(TSimObject::NewId()));
    m_sheet->security->load(*user());
    QCOMPARE(std::size_t(principals()->topLevelItemCount()), user()->AccessEntries.size() - 1);

    const QStringList captions = ColumnTexts(principals());
    QStringList sorted = captions;
    sorted.sort();
    QCOMPARE(captions, sorted);
    QVERIFY(captions.contains(domainAdmins));
    QVERIFY(captions.contains("Everyone"));
    QCOMPARE(principals()->currentItem(), principals()->topLevelItem(0));

    QVERIFY(permissions()->isHeaderHidden());
    QCOMPARE(permissions()->columnWidth(0), 260);
    QCOMPARE(permissions()->columnWidth(1), 49);
    QCOMPARE(permissions()->columnWidth(2), 40);
    QCOMPARE(ColumnTexts(permissions()), DefaultSecurity::Lines(PermissionSet::User));
    // The captions "Allow" and "Deny" stand above their columns.
    for (const auto &[caption, column] : {std::pair{"lblAllow", 1}, std::pair{"lblDeny", 2}}) {
        const QPoint columnStart = permissions()->viewport()->mapTo(m_sheet.get(), QPoint(permissions()->columnViewportPosition(column), 0));
        QCOMPARE(Control<QLabel>(m_sheet->security, caption)->mapTo(m_sheet.get(), QPoint(0, 0)).x(), columnStart.x());
    }
}

void TestSecurityFrame::clickRuleFollowsTheColumn_data()
{
    QTest::addColumn<Line>("before");
    QTest::addColumn<int>("x");
    QTest::addColumn<Line>("after");
    QTest::newRow("on the name: nothing") << Line{true, false} << permissionX << Line{true, false};
    QTest::newRow("Allow sets Allow") << Line{false, false} << allowX << Line{true, false};
    QTest::newRow("Allow clears Allow") << Line{true, false} << allowX << Line{false, false};
    QTest::newRow("Allow clears Deny") << Line{false, true} << allowX << Line{true, false};
    QTest::newRow("Deny clears Allow") << Line{true, false} << denyX << Line{false, true};
    QTest::newRow("Deny clears Deny") << Line{false, true} << denyX << Line{false, false};
}

void TestSecurityFrame::clickRuleFollowsTheColumn()
{
    QFETCH(Line, before);
    QFETCH(int, x);
    QFETCH(Line, after);
    const int read = 1;
    for (const auto &entry : user()->AccessEntries) {
        if (PrincipalDisplayName(m_directory->FindById(entry->PrincipalId)) == domainAdmins) {
            entry->Permissions[read]->Allow = before.allow;
            entry->Permissions[read]->Deny = before.deny;
        }
    }
    m_sheet->security->load(*user());
    QVERIFY(SelectRow(principals(), domainAdmins));
    const QList<Line> others = stored(domainAdmins);
    clickLine(read, x);
    QList<Line> expected = others;
    expected[read] = after;
    QCOMPARE(stored(domainAdmins), expected);
    const QString allowText = permissions()->topLevelItem(read)->data(1, Qt::AccessibleTextRole).toString();
    QCOMPARE(allowText, after.allow ? QString("Allow: checked") : QString("Allow: not checked"));
}

void TestSecurityFrame::fullControlCarriesEveryLine()
{
    QVERIFY(SelectRow(principals(), domainAdmins));
    clickLine(2, denyX);
    clickLine(0, allowX);
    const int count = int(DefaultSecurity::Lines(PermissionSet::User).size());
    QCOMPARE(stored(domainAdmins), QList<Line>(count, Line{true, false}));
    clickLine(0, allowX);
    QCOMPARE(stored(domainAdmins), QList<Line>(count, Line{false, false}));
    clickLine(0, denyX);
    QCOMPARE(stored(domainAdmins), QList<Line>(count, Line{false, true}));
    QCOMPARE(permissions()->topLevelItem(count - 1)->data(2, Qt::AccessibleTextRole).toString(), QString("Deny: checked"));
}

void TestSecurityFrame::keyboardTogglesTheCurrentCell()
{
    QVERIFY(SelectRow(principals(), domainAdmins));
    QTreeWidget *list = permissions();
    list->setFocus();
    const int read = 1;
    list->setCurrentItem(list->topLevelItem(read), 0);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(stored(domainAdmins).at(read), (Line{false, false}));
    QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(list->currentColumn(), 1);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(stored(domainAdmins).at(read), (Line{true, false}));
    QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(list->currentColumn(), 2);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(stored(domainAdmins).at(read), (Line{false, true}));

    // Assistive technology reads each cell: the line's name, and each state with the name beside it.
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(list)->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->cellAt(read, 0)->text(QAccessible::Name), QString("Read"));
    QCOMPARE(table->cellAt(read, 1)->text(QAccessible::Name), QString("Allow: not checked"));
    QCOMPARE(table->cellAt(read, 2)->text(QAccessible::Name), QString("Deny: checked"));
    QCOMPARE(table->cellAt(read, 2)->text(QAccessible::Description), QString("Read"));

    // Full Control's Allow, reached with the arrows, carries every line.
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Left);
    QCOMPARE(list->currentIndex(), list->model()->index(0, 1));
    QTest::keyClick(list, Qt::Key_Space);
    const int count = int(DefaultSecurity::Lines(PermissionSet::User).size());
    QCOMPARE(stored(domainAdmins), QList<Line>(count, Line{true, false}));
    QCOMPARE(table->cellAt(count - 1, 1)->text(QAccessible::Name), QString("Allow: checked"));
}

void TestSecurityFrame::addRefusesOnlyAListedCaption()
{
    ScriptedAnswerer answers;
    const std::size_t before = user()->AccessEntries.size();
    PickNames("Domain Admins");
    Click(Control<QPushButton>(m_sheet->security, "btnAdd"));
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().at(0).text,
             QString("The object Domain Admins is already in the list and cannot be added a second time."));
    QCOMPARE(user()->AccessEntries.size(), before);

    // "Administrator" lies inside the caption of "Administrators", yet it is another principal.
    QVERIFY(ColumnTexts(principals()).contains("Administrators  (QUENDAL\\Administrators)"));
    PickNamesChoosing("Administrator", "Administrator");
    Click(Control<QPushButton>(m_sheet->security, "btnAdd"));
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(principals()->currentItem()->text(0), QString("Administrator  (QUENDAL\\Administrator)"));
    QCOMPARE(ColumnTexts(permissions()), DefaultSecurity::Lines(PermissionSet::User));
    QCOMPARE(user()->AccessEntries.size(), before);
    Click(m_sheet->applyButton());
    QCOMPARE(user()->AccessEntries.size(), before + 1);
    QCOMPARE(user()->AccessEntries.back()->PrincipalId, user()->Id);
}

void TestSecurityFrame::changesWaitForOkOrApply()
{
    QVERIFY(user()->InheritPermissions);
    const std::size_t before = user()->AccessEntries.size();
    const QList<Line> domainAdminsBefore = stored(domainAdmins);
    QVERIFY(!m_sheet->applyButton()->isEnabled());
    QVERIFY(SelectRow(principals(), domainAdmins));
    clickLine(1, allowX);
    QVERIFY(m_sheet->applyButton()->isEnabled());
    Click(Control<QPushButton>(m_sheet->security, "btnRemove"));
    QVERIFY(!ColumnTexts(principals()).contains(domainAdmins));
    QCOMPARE(principals()->currentItem(), principals()->topLevelItem(0));
    Control<QCheckBox>(m_sheet->security, "cbInherit")->setChecked(false);
    // Cancel leaves the object as it was: the entry, its lines and the inheritance.
    Click(Control<QPushButton>(m_sheet.get(), "btnCancel"));
    QCOMPARE(user()->AccessEntries.size(), before);
    QVERIFY(user()->InheritPermissions);

    m_sheet = std::make_unique<SecuritySheet>();
    m_sheet->setup(user());
    m_sheet->show();
    QCOMPARE(stored(domainAdmins), domainAdminsBefore);
    QVERIFY(SelectRow(principals(), domainAdmins));
    Click(Control<QPushButton>(m_sheet->security, "btnRemove"));
    Control<QCheckBox>(m_sheet->security, "cbInherit")->setChecked(false);
    Click(m_sheet->okButton());
    QCOMPARE(user()->AccessEntries.size(), before - 1);
    QVERIFY(stored(domainAdmins).isEmpty());
    QVERIFY(!user()->InheritPermissions);
}

QTEST_MAIN(TestSecurityFrame)
#include "TestSecurityFrame.moc"
