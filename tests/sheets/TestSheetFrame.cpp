// The property-sheet frame and the pages every sheet reuses: Member Of, Managed By, Object.
#include "support/ConsoleFixture.h"

#include "model/DirectoryPaths.h"
#include "model/TADSGroup.h"
#include "model/TADSUser.h"
#include "support/ScriptedAnswerer.h"
#include "sheets/TLOMAfAncestorProperties.h"
#include "sheets/TLOMAfMemberOfFrame.h"
#include "sheets/TLOMAfObjectFrame.h"
#include "sheets/TfManagedByFrame.h"
#include "support/AccessibleText.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <optional>

using namespace vantrel;
using namespace adsconsole;

namespace {

/** A page of one box bound to Description; filling it on load emits changed() as typing does. */
class DescriptionPage final : public SheetPage
{
public:
    DescriptionPage()
    {
        edit->setObjectName(QStringLiteral("edDescription"));
        (new QVBoxLayout(this))->addWidget(edit);
        connect(edit, &QLineEdit::textChanged, this, &SheetPage::changed);
    }
    void load(TBaseADSObject &object) override { edit->setText(object.Description); }
    void save(TBaseADSObject &object) override { object.Description = edit->text(); }

    QLineEdit *edit = new QLineEdit(this);
};

/** A sheet made the way every sheet of the console is: its pages, nothing else. */
class SampleSheet final : public TLOMAfAncestorProperties
{
public:
    explicit SampleSheet(ApplyRule rule = {})
        : TLOMAfAncestorProperties(nullptr, rule)
    {
        addPage(description, QStringLiteral("General"));
        addPage(memberOf, QStringLiteral("Member Of"));
        addPage(managedBy, QStringLiteral("Managed By"));
        addPage(objectPage, QStringLiteral("Object"));
    }
    using TLOMAfAncestorProperties::setPageShown;

    DescriptionPage *description = new DescriptionPage;
    TLOMAfMemberOfFrame *memberOf = new TLOMAfMemberOfFrame;
    TfManagedByFrame *managedBy = new TfManagedByFrame;
    TLOMAfObjectFrame *objectPage = new TLOMAfObjectFrame;
};

/** A sheet whose pages are built when first shown, noting which were built and loaded. */
class LazySheet final : public TLOMAfAncestorProperties
{
public:
    LazySheet()
    {
        for (const QString caption : {"General", "Group Policy"}) {
            addPage([this, caption]() -> SheetPage * {
                auto *page = new DescriptionPage;
                page->setObjectName(caption);
                built << caption;
                return page;
            }, caption);
        }
    }

    QStringList built;
    /** The pages in view when the sheet first painted; empty until then. */
    std::optional<QStringList> shownAtFirstPaint;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (!shownAtFirstPaint) {
            shownAtFirstPaint.emplace();
            for (DescriptionPage *page : findChildren<DescriptionPage *>()) {
                if (page->isVisible())
                    shownAtFirstPaint->append(page->objectName());
            }
        }
        TLOMAfAncestorProperties::paintEvent(event);
    }
};

/** Chooses a sheet's tab while the sheet shows, before its first paint, as a click at once would. */
class TabChooserOnShow final : public QObject
{
public:
    explicit TabChooserOnShow(int index) : m_index(index) { qApp->installEventFilter(this); }
    ~TabChooserOnShow() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched))
            Control<QTabWidget>(static_cast<QWidget *>(watched), "PageControl")->setCurrentIndex(m_index);
        return false;
    }

private:
    int m_index;
};

const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6));

} // namespace

class TestSheetFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void titleButtonsAndApply();
    void okSavesAndCancelDoesNot();
    void applyRules_data();
    void applyRules();
    void hiddenPageIsStillSaved();
    void onlyThePageShownIsBuilt();
    void memberOfAddsRefusesRemovesAndSaves();
    void memberOfRemovalUndoneByCancel();
    void managedByChangeWritesAtOnce();
    void objectPageShowsTheRecord();

private:
    TADSUser *user() { return dynamic_cast<TADSUser *>(DomainObject(*m_directory, {"Users", "Administrator"})); }
    TADSGroup *group(const QString &name) { return dynamic_cast<TADSGroup *>(DomainObject(*m_directory, {"Users", name})); }
    QPushButton *button(QWidget *sheet, const char *name) { return Control<QPushButton>(sheet, name); }

    std::unique_ptr<Directory> m_directory;
};

void TestSheetFrame::init()
{
    m_directory = SeededDirectory();
    user()->Modified = longAgo;
}

void TestSheetFrame::titleButtonsAndApply()
{
    SampleSheet sheet;
    sheet.setup(user());
    sheet.show();
    QCOMPARE(sheet.windowTitle(), QString("Administrator Properties"));
    QCOMPARE(button(&sheet, "btnOK")->text(), QString("OK"));
    QVERIFY(button(&sheet, "btnOK")->isDefault());
    QCOMPARE(button(&sheet, "btnCancel")->text(), QString("Cancel"));
    QCOMPARE(button(&sheet, "btnApply")->text(), QString("&Apply"));
    QCOMPARE(ReadAloud(button(&sheet, "btnApply")), QString("Apply"));
    // Filling the pages is not an edit.
    QVERIFY(!sheet.applyButton()->isEnabled());

    QTest::keyClicks(sheet.description->edit, " and more");
    QVERIFY(sheet.applyButton()->isEnabled());
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    Click(sheet.applyButton());
    QVERIFY(sheet.isVisible());
    QVERIFY(!sheet.applyButton()->isEnabled());
    QVERIFY(user()->Description.endsWith(" and more"));
    QVERIFY(user()->Modified >= before);
}

void TestSheetFrame::okSavesAndCancelDoesNot()
{
    const QString original = user()->Description;
    {
        SampleSheet sheet;
        sheet.setup(user());
        sheet.show();
        sheet.description->edit->setText("changed");
        Click(button(&sheet, "btnCancel"));
        QCOMPARE(sheet.result(), int(QDialog::Rejected));
        QCOMPARE(user()->Description, original);
        QCOMPARE(user()->Modified, longAgo);
    }
    SampleSheet sheet;
    sheet.setup(user());
    sheet.show();
    sheet.description->edit->setText("changed");
    Click(sheet.okButton());
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    QCOMPARE(user()->Description, QString("changed"));
    QVERIFY(user()->Modified > longAgo);
}

void TestSheetFrame::applyRules_data()
{
    QTest::addColumn<bool>("enabledAtOpening");
    QTest::addColumn<bool>("disabledAfterApply");
    QTest::newRow("off until an edit, off after Apply") << false << true;
    QTest::newRow("on from the start, stays on") << true << false;
}

void TestSheetFrame::applyRules()
{
    QFETCH(bool, enabledAtOpening);
    QFETCH(bool, disabledAfterApply);
    SampleSheet sheet({enabledAtOpening, disabledAfterApply});
    sheet.setup(user());
    sheet.show();
    QCOMPARE(sheet.applyButton()->isEnabled(), enabledAtOpening);
    QTest::keyClicks(sheet.description->edit, "x");
    Click(sheet.applyButton());
    QCOMPARE(sheet.applyButton()->isEnabled(), !disabledAfterApply);
    QVERIFY(user()->Modified > longAgo);
}

void TestSheetFrame::hiddenPageIsStillSaved()
{
    SampleSheet sheet;
    sheet.setPageShown(sheet.description, false);
    sheet.setup(user());
    sheet.show();
    auto *pages = Control<QTabWidget>(&sheet, "PageControl");
    QVERIFY(!pages->isTabVisible(0));
    QVERIFY(pages->isTabVisible(1));
    sheet.description->edit->setText("kept");
    Click(sheet.okButton());
    QCOMPARE(user()->Description, QString("kept"));
}

void TestSheetFrame::onlyThePageShownIsBuilt()
{
    user()->Description = "Lab admin";
    {
        LazySheet sheet;
        sheet.setup(user());
        QVERIFY(sheet.built.isEmpty());
        sheet.show();
        QCOMPARE(sheet.built, QStringList{"General"});
        QCOMPARE(Control<QLineEdit>(&sheet, "edDescription")->text(), QString("Lab admin"));
        QTRY_COMPARE(sheet.shownAtFirstPaint, QStringList{"General"});
    }
    LazySheet sheet;
    sheet.setup(user());
    {
        TabChooserOnShow chooser(1);
        sheet.show();
    }
    QCOMPARE(sheet.built, QStringList{"Group Policy"});
    QWidget *page = Control<QWidget>(&sheet, "Group Policy");
    QCOMPARE(Control<QLineEdit>(page, "edDescription")->text(), QString("Lab admin"));
    QTRY_COMPARE(sheet.shownAtFirstPaint, QStringList{"Group Policy"});
    // Saving builds and saves the page never shown too.
    Click(sheet.okButton());
    QCOMPARE(sheet.built, (QStringList{"Group Policy", "General"}));
}

void TestSheetFrame::memberOfAddsRefusesRemovesAndSaves()
{
    TADSGroup *admins = group("Domain Admins");
    TADSGroup *publishers = group("Cert Publishers");
    QVERIFY(admins && publishers);
    const QStringList adminMembers = admins->Members;
    user()->MemberOf = QStringList{admins->Id, TSimObject::NewId()};

    ScriptedAnswerer answers;
    SampleSheet sheet;
    sheet.setup(user());
    sheet.show();
    auto *list = Control<QTreeWidget>(sheet.memberOf, "lvMemberOf");
    QCOMPARE(ColumnTexts(list), QStringList{"Domain Admins"});
    QCOMPARE(list->topLevelItem(0)->text(1), firstDomain + "\\Users");

    PickNames("Domain Admins");
    Click(Control<QPushButton>(sheet.memberOf, "btnAdd"));
    QCOMPARE(answers.shown().size(), 1);
    QCOMPARE(answers.shown().at(0).text,
             QString("The object Domain Admins is already in the list and cannot be added a second time."));
    PickNames("Cert Publishers");
    Click(Control<QPushButton>(sheet.memberOf, "btnAdd"));
    QCOMPARE(ColumnTexts(list), (QStringList{"Domain Admins", "Cert Publishers"}));

    QVERIFY(SelectRow(list, "Domain Admins"));
    answers.setNextAnswer(MessageAnswer::No);
    Click(Control<QPushButton>(sheet.memberOf, "btnRemove"));
    QCOMPARE(answers.shown().last().text, QString("Do you want to remove Domain Admins from the selected group?"));
    QCOMPARE(list->topLevelItemCount(), 2);
    answers.setNextAnswer(MessageAnswer::Yes);
    Click(Control<QPushButton>(sheet.memberOf, "btnRemove"));
    QCOMPARE(ColumnTexts(list), QStringList{"Cert Publishers"});

    Click(sheet.okButton());
    QCOMPARE(user()->MemberOf, QStringList{publishers->Id});
    QCOMPARE(admins->Members, adminMembers);
}

void TestSheetFrame::memberOfRemovalUndoneByCancel()
{
    const QStringList before{group("Domain Admins")->Id};
    user()->MemberOf = before;
    ScriptedAnswerer answers;
    SampleSheet sheet;
    sheet.setup(user());
    sheet.show();
    QVERIFY(SelectRow(Control<QTreeWidget>(sheet.memberOf, "lvMemberOf"), "Domain Admins"));
    Click(Control<QPushButton>(sheet.memberOf, "btnRemove"));
    QCOMPARE(Control<QTreeWidget>(sheet.memberOf, "lvMemberOf")->topLevelItemCount(), 0);
    Click(button(&sheet, "btnCancel"));
    QCOMPARE(user()->MemberOf, before);
}

void TestSheetFrame::managedByChangeWritesAtOnce()
{
    TADSGroup *admins = group("Domain Admins");
    user()->Office = "North wing";
    SampleSheet sheet;
    sheet.setup(admins);
    sheet.show();
    auto *name = Control<QLineEdit>(sheet.managedBy, "edName");
    QVERIFY(name->text().isEmpty());
    QVERIFY(!Control<QPushButton>(sheet.managedBy, "btnView")->isEnabled());
    QVERIFY(!Control<QPushButton>(sheet.managedBy, "btnClear")->isEnabled());

    PickRow("Administrator");
    Click(Control<QPushButton>(sheet.managedBy, "btnChange"));
    QCOMPARE(admins->ManagedBy, user()->Id);
    QCOMPARE(name->text(), QString("Administrator"));
    QCOMPARE(Control<QLineEdit>(sheet.managedBy, "edOffice")->text(), QString("North wing"));
    Click(button(&sheet, "btnCancel"));
    QCOMPARE(admins->ManagedBy, user()->Id);
}

void TestSheetFrame::objectPageShowsTheRecord()
{
    TADSUser *administrator = user();
    administrator->OriginalUsn = 4711;
    administrator->CurrentUsn = 4712;
    SampleSheet sheet;
    sheet.setup(administrator);
    QCOMPARE(Control<QLineEdit>(sheet.objectPage, "edCanonicalName")->text(), CanonicalName(administrator));
    const auto value = [&](const char *name) { return Control<QLabel>(sheet.objectPage, name); };
    QCOMPARE(value("valObjectClass")->text(), administrator->TypeName);
    QCOMPARE(value("valModified")->text(), TLOMAfObjectFrame::TimeText(longAgo));
    QCOMPARE(value("valOriginalUsn")->text(), QString("4711"));
    QCOMPARE(value("valCurrentUsn")->text(), QString("4712"));
    QVERIFY(LabelledBy(value("valCurrentUsn"), Control<QLabel>(sheet.objectPage, "lblCurrentUsn")));
    QVERIFY(ReadAloud(value("valOriginalUsn")).contains("4711"));
}

QTEST_MAIN(TestSheetFrame)
#include "TestSheetFrame.moc"
