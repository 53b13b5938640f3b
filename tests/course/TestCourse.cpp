// The shipped course as a learner meets it: each lab's pages are there, and
// its step script does the exercise on the real console and leaves the
// directory as the lab asks.
#include "catalog/Catalogue.h"
#include "catalog/LabGoalsReader.h"
#include "console/CommandRunner.h"
#include "console/ConsoleCommand.h"
#include "console/ConsoleListView.h"
#include "console/ConsoleMenus.h"
#include "console/ConsoleProgram.h"
#include "console/ConsoleScope.h"
#include "console/TMainForm.h"
#include "labsteps/LabStepRunner.h"
#include "labsteps/LabStepScript.h"
#include "model/Directory.h"
#include "model/GoalEvaluator.h"
#include "model/LabStart.h"
#include "model/ObjectClasses.h"
#include "model/ObjectPath.h"
#include "model/TAClObject.h"
#include "platform/AppDir.h"
#include "platform/ClassicLook.h"
#include "recorder/MovieReader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <set>

using namespace vantrel;
using namespace adsconsole;
using labnavigator::Catalogue;
using labnavigator::GoalsPage;
namespace LabGoalsReader = labnavigator::LabGoalsReader;

namespace {

const QString appDir = QStringLiteral(COURSE_APPDIR);
const QString startsDir = appDir + QStringLiteral("labstarts");

int objectCount(const Directory &directory)
{
    int count = 0;
    VisitPreOrder(directory.Root(), [&](const TBaseADSObject *) {
        ++count;
        return true;
    });
    return count;
}

/**
 * A script that fails inside a dialog leaves it open, and the wait for the
 * outcome runs below that dialog's own loop: close every dialog as soon as
 * the script ends, so the waiting returns and the next case starts clean.
 */
void closeDialogsWhenDone(LabStepRunner &runner)
{
    QObject::connect(&runner, &LabStepRunner::finished, &runner, [] {
        while (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
}

using EndCheck = std::function<void(TMainForm &form, int objectsBefore)>;

// What the labs that mostly look leave behind beside their goals.
const std::map<QString, EndCheck> consoleEndChecks{
    {"opsmasters", [](TMainForm &form, int objectsBefore) {
         // Looking and trying to transfer adds and removes nothing.
         QCOMPARE(objectCount(form.directory()), objectsBefore);
     }},
    {"consoleviews", [](TMainForm &form, int) {
         QCOMPARE(form.listView()->viewStyle(), ConsoleListView::ViewStyle::Report);
         QCOMPARE(form.currentObject()->Name, QString("Sites"));
     }},
};

/** The texts of the goals that came out as wanted (passed or failed), one per line. */
QString goalsThat(bool passed, const Directory &directory, const LabGoals &goals)
{
    QStringList texts;
    for (const GoalResult &result : GoalEvaluator(directory).judge(goals))
        if (result.passed == passed)
            texts.append(result.text);
    return texts.join(u'\n');
}

/** An object's security lines, one per principal and permission, as its Security page shows them. */
QStringList securityOf(const TBaseADSObject &object)
{
    QStringList lines;
    for (const auto &entry : object.AccessEntries)
        for (const auto &permission : entry->Permissions)
            lines.append(QStringLiteral("%1 %2 allow=%3 deny=%4").arg(entry->PrincipalId, permission->Name).arg(permission->Allow).arg(permission->Deny));
    return lines;
}

/**
 * What a script reaches in the console while it runs: each command its menus
 * run and each window it opens, named as the course map names them.
 */
class FeatureWatcher final : public QObject
{
public:
    explicit FeatureWatcher(TMainForm &form)
    {
        watch(&form);
        qApp->installEventFilter(this);
    }
    ~FeatureWatcher() override { qApp->removeEventFilter(this); }

    std::set<QString> reached;
    /** The titles of the windows it opened. */
    std::set<QString> titles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The program's other console, opened by a step, is watched from its first showing on.
        if (event->type() == QEvent::Show)
            if (auto *console = qobject_cast<TMainForm *>(watched))
                watch(console);
        if (event->type() == QEvent::Show && qobject_cast<QDialog *>(watched)) {
            const QString className = QString::fromLatin1(watched->metaObject()->className());
            reached.insert("window " + className.section("::", -1));
            titles.insert(static_cast<QWidget *>(watched)->windowTitle());
        }
        return false;
    }

private:
    void watch(TMainForm *console)
    {
        if (m_watched.insert(console).second)
            connect(console, &TMainForm::commandRun, this,
                    [this](ConsoleCommand command) { reached.insert("command " + commandCaption(command)); });
    }

    std::set<TMainForm *> m_watched;
};

/** The console's features a learner can reach: every command that does something and every property window. */
std::set<QString> consoleFeatures()
{
    std::set<QString> features;
    for (int value = 0; value < int(ConsoleCommand::None); ++value) {
        const auto command = ConsoleCommand(value);
        if (!isInert(command) && commandInfo(command).run)
            features.insert("command " + commandCaption(command));
    }
    for (const QString &window : CommandRunner::propertySheetWindows())
        features.insert("window " + window);
    return features;
}

/** The course map: each feature with the labs that teach it, and the features it says no learner can reach. */
struct CourseMap
{
    std::map<QString, QStringList> taught;
    std::set<QString> unreachable;
};

CourseMap readCourseMap(QString *error)
{
    CourseMap map;
    QFile file(COURSE_STEPS_DIR "course-map.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.errorString();
        return map;
    }
    const QString unreachable = QStringLiteral("unreachable ");
    const QString because = QStringLiteral(" because ");
    int number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++number;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(unreachable)) {
            // An unreachable feature carries its reason, so the map never drops one silently.
            const qsizetype reason = line.indexOf(because);
            if (reason < 0 || line.mid(reason + because.size()).trimmed().isEmpty()
                || !map.unreachable.insert(line.mid(unreachable.size(), reason - unreachable.size()).trimmed()).second) {
                *error = QStringLiteral("line %1 is not a new \"unreachable feature because reason\" line").arg(number);
                return map;
            }
            continue;
        }
        const qsizetype colon = line.lastIndexOf(u':');
        if (colon < 0 || !map.taught.emplace(line.left(colon).trimmed(), line.mid(colon + 1).split(u' ', Qt::SkipEmptyParts)).second) {
            *error = QStringLiteral("line %1 is not a new \"feature: labs\" line").arg(number);
            return map;
        }
    }
    return map;
}

/** The property windows of every object a learner sees in the console's tree and list, named as the map names them. */
void addWindowsInSight(const TBaseADSObject &root, std::set<QString> &windows)
{
    // What either console shows in its tree or list, with every view option on.
    for (const ConsoleView view : AllConsoleViews) {
        const ConsoleScope scope(view);
        QList<TBaseADSObject *> pending = scope.topObjects(&root);
        while (!pending.isEmpty()) {
            const TBaseADSObject *object = pending.takeLast();
            if (!scope.shows(object, true))
                continue;
            const QString window = CommandRunner::propertySheetFor(object).window;
            if (!window.isEmpty())
                windows.insert("window " + window);
            pending.append(object->Children);
        }
    }
}

QString withoutAccelerator(QString caption)
{
    return caption.remove(u'&');
}

/** Every caption of the console's menus, menu buttons and toolbars: what a page may quote as a menu entry. */
std::set<QString> consoleMenuCaptions(TMainForm &form)
{
    std::set<QString> captions;
    std::function<void(const QList<QAction *> &)> addActions = [&](const QList<QAction *> &actions) {
        for (QAction *action : actions) {
            captions.insert(withoutAccelerator(action->text()));
            if (action->menu())
                addActions(action->menu()->actions());
        }
    };
    for (int menu = 0; menu <= int(ContextMenu::pmPopupView); ++menu)
        addActions(form.menus().menu(ContextMenu(menu))->actions());
    // On a disabled account the account's item reads "Enable Account".
    const TBaseADSObject *disabled = ObjectAtPath(form.directory().Root(), u"Active Directory Users and Computers/quendal.local/Users/Guest");
    if (disabled) {
        form.menus().prepareFor(disabled);
        addActions(form.menus().menu(ConsoleMenus::choose(disabled))->actions());
    }
    addActions(form.findChildren<QAction *>());
    for (const QAbstractButton *button : form.findChildren<QAbstractButton *>())
        captions.insert(withoutAccelerator(button->text()));
    captions.erase(QString());
    return captions;
}

/** What a page says, as far as the course test reads it. */
struct PageReading
{
    QString error;
    QString lang;
    QString title;
    /** Every href and src, as written. */
    QStringList references;
    /** The pictures without a text alternative, by their src. */
    QStringList picturesWithoutAlt;
    /** The texts marked class="menu" and class="window". */
    QStringList menus;
    QStringList windows;
};

/** Reads a page as XML, which a plain HTML page written with closed elements also is. */
PageReading readPage(const QString &path)
{
    PageReading page;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        page.error = file.errorString();
        return page;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"html")
            page.lang = attributes.value("lang").toString();
        for (const char *reference : {"href", "src"})
            if (attributes.hasAttribute(reference))
                page.references.append(attributes.value(reference).toString());
        if (xml.name() == u"img" && attributes.value("alt").trimmed().isEmpty())
            page.picturesWithoutAlt.append(attributes.value("src").toString());
        const QString kind = attributes.value("class").toString();
        if (xml.name() == u"title")
            page.title = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        else if (kind == u"menu")
            page.menus.append(xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified());
        else if (kind == u"window")
            page.windows.append(xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified());
    }
    if (xml.hasError())
        page.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return page;
}

/** Whether a file is an SVG drawing that a browser can read: well-formed XML whose root is svg. */
bool isDrawing(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    bool root = false;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && !root) {
            if (xml.name() != u"svg")
                return false;
            root = true;
        }
    return root && !xml.hasError();
}

/** Every page of the shipped course, by its path below the content folder. */
QStringList coursePages()
{
    QStringList pages;
    for (const char *folder : {"intro", "labs"}) {
        QDirIterator files(QStringLiteral(COURSE_CONTENT_DIR) + folder, {"*.htm", "*.html"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            pages.append(files.next().mid(QStringLiteral(COURSE_CONTENT_DIR).size()));
    }
    pages.sort();
    return pages;
}

} // namespace

class TestCourse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLabHasItsPagesAScriptAndItsMovies_data();
    void everyLabHasItsPagesAScriptAndItsMovies();
    void aCutMovieDoesNotPlay();
    void theWelcomeTourPagesExist();
    void eachLabIsDoneByItsScript_data();
    void eachLabIsDoneByItsScript();
    void aGoalNamesDescriptionOnlyInALabThatTeachesIt();
    void aStepTheConsoleCannotDoFailsWithItsLine();
    void aSetupStepIsRefusedInALabScript();
    void aPreparedServerIsADomainControllerAsTheSeededOne();
    void aSetupScriptThatFailsStopsThePreparationWithItsLine();
    void theCourseMapTeachesEveryFeatureThroughItsLabs();
    void everyPageIsWellFormedWithItsTitleAndReferences();
    void everyPageNamesMenusAndWindowsTheConsoleHas();

private:
    void addLabRows();
    std::set<QString> labIds() const;
    /** Runs a script on a fresh console; returns the runner's failure text (empty when every step was done). */
    QString perform(ConsoleProgram &program, const LabStepScript &script);
    /** Puts the lab's prepared start, when its entry names one, in place of the console's seeded directory. */
    void startLab(ConsoleProgram &program, const QString &id);

    QTemporaryDir m_home;
    Catalogue m_catalogue;
    /** What each lab's script reached when it ran. */
    std::map<QString, std::set<QString>> m_reached;
    /** The property windows of the objects in sight at the start and at the end of every lab. */
    std::set<QString> m_windowsInSight;
    /** The titles of the windows the scripts opened. */
    std::set<QString> m_windowTitles;
};

void TestCourse::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toLocal8Bit());
    QLocale::setDefault(QLocale::c());
    ApplyClassicLook(*qApp);
    QVERIFY2(m_catalogue.LoadLabs(appDir + "vantrel.xml"), qPrintable(m_catalogue.errorText()));
}

void TestCourse::addLabRows()
{
    QTest::addColumn<QString>("id");
    int labs = 0;
    for (const auto &course : m_catalogue.Courses())
        for (const auto &topic : course->Topics)
            for (const auto &lab : topic->Labs) {
                QTest::newRow(qPrintable(lab->Id)) << lab->Id;
                ++labs;
            }
    QVERIFY(labs > 0);
}

std::set<QString> TestCourse::labIds() const
{
    std::set<QString> labs;
    for (const auto &course : m_catalogue.Courses())
        for (const auto &topic : course->Topics)
            for (const auto &lab : topic->Labs)
                labs.insert(lab->Id);
    return labs;
}

void TestCourse::everyLabHasItsPagesAScriptAndItsMovies_data()
{
    addLabRows();
}

void TestCourse::everyLabHasItsPagesAScriptAndItsMovies()
{
    QFETCH(QString, id);
    const pugi::xml_node resource = m_catalogue.FindLabResource(id);
    QVERIFY(resource);
    QVERIFY(!QString::fromUtf8(resource.child("title").text().get()).isEmpty());
    const QString href = QString::fromUtf8(resource.child("href").text().get());
    QVERIFY2(QFileInfo::exists(AppDir::resolve(href, appDir)), qPrintable(href));
    const QString goals = GoalsPage(appDir, resource).mid(appDir.size());
    QVERIFY2(QFileInfo::exists(AppDir::resolve(goals, appDir)), qPrintable(goals));
    // A simulation lab starts the desktop; a guided one plays its movie, which the build films from the script.
    const QString kind = QString::fromUtf8(resource.child("simref").attribute("type").value());
    const QString start = QString::fromUtf8(resource.child("simref").child("start").text().get());
    if (kind == "director")
        QVERIFY2(QFileInfo(AppDir::resolve("RESOURCES/SHOCKED/" + start, appDir)).isFile(), qPrintable(start));
    else
        QCOMPARE(std::pair(kind, start), std::pair(QString("simulation"), QString("sims/desktop.exe")));
    const QString demonstration = QString::fromUtf8(resource.child("solref").child("resource").text().get());
    QString error;
    QVERIFY2(!demonstration.isEmpty() && QFileInfo(AppDir::resolve("RESOURCES/SHOCKED/" + demonstration, appDir)).isFile(),
             qPrintable(id + ": " + demonstration));
    // Each movie the build filmed for the lab plays to its end: every picture there and whole.
    for (const QString &movie : {id + ".vmovie", id + "-guided.vmovie"}) {
        const std::optional<labrecorder::MovieReader::Movie> played =
            labrecorder::MovieReader::read(AppDir::resolve("RESOURCES/SHOCKED/" + movie, appDir), &error);
        QVERIFY2(played, qPrintable(error));
        QCOMPARE(played->title, id);
    }

    const std::optional<LabStepScript> script = LabStepScript::load(COURSE_STEPS_DIR + id + ".steps", &error);
    QVERIFY2(script, qPrintable(error));
    QVERIFY(!script->steps().isEmpty());
    const std::optional<LabGoals> labGoals = LabGoalsReader::read(resource, &error);
    QVERIFY2(labGoals, qPrintable(error));
    QVERIFY2(!labGoals->isEmpty(), "every lab lists its goals, so Check My Work has something to judge");
}

void TestCourse::aCutMovieDoesNotPlay()
{
    // A copy of a shipped movie plays; the same movie with its manifest or its last picture cut short does not.
    const QString shipped = appDir + "RESOURCES/SHOCKED/";
    QTemporaryDir copy;
    QVERIFY(QDir().mkpath(copy.filePath("newsite.frames")));
    QVERIFY(QFile::copy(shipped + "newsite.vmovie", copy.filePath("newsite.vmovie")));
    const QStringList pictures = QDir(shipped + "newsite.frames").entryList({"*.png"}, QDir::Files, QDir::Name);
    QVERIFY(!pictures.isEmpty());
    for (const QString &picture : pictures)
        QVERIFY(QFile::copy(shipped + "newsite.frames/" + picture, copy.filePath("newsite.frames/" + picture)));
    QString error;
    QVERIFY2(labrecorder::MovieReader::read(copy.filePath("newsite.vmovie"), &error), qPrintable(error));

    const auto cutInHalf = [](const QString &path) {
        QFile file(path);
        return file.resize(file.size() / 2);
    };
    const QString lastPicture = copy.filePath("newsite.frames/" + pictures.last());
    const QByteArray whole = [&] {
        QFile file(lastPicture);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(cutInHalf(lastPicture));
    QVERIFY(!labrecorder::MovieReader::read(copy.filePath("newsite.vmovie"), &error));
    QVERIFY2(error.contains(pictures.last()), qPrintable(error));

    QFile restored(lastPicture);
    QVERIFY(restored.open(QIODevice::WriteOnly) && restored.write(whole) == whole.size());
    restored.close();
    QVERIFY(cutInHalf(copy.filePath("newsite.vmovie")));
    QVERIFY(!labrecorder::MovieReader::read(copy.filePath("newsite.vmovie"), &error));
}

void TestCourse::theWelcomeTourPagesExist()
{
    const pugi::xml_node message = m_catalogue.document().select_node("//message").node();
    QVERIFY(message);
    QCOMPARE(QString::fromUtf8(message.attribute("visible").value()), QString("true"));
    int pages = 0;
    for (const pugi::xml_node page : message.children("page")) {
        ++pages;
        QVERIFY(!QString::fromUtf8(page.attribute("title").value()).isEmpty());
        QString url = QString::fromUtf8(page.attribute("url").value());
        QVERIFY2(url.startsWith("%APPDIR%", Qt::CaseInsensitive), qPrintable(url));
        url = url.mid(8);
        QVERIFY2(QFileInfo::exists(AppDir::resolve(url, appDir)), qPrintable(url));
    }
    QVERIFY(pages >= 2);
}

QString TestCourse::perform(ConsoleProgram &program, const LabStepScript &script)
{
    LabStepRunner runner(program);
    QSignalSpy finished(&runner, &LabStepRunner::finished);
    closeDialogsWhenDone(runner);
    runner.start(script);
    if (!finished.wait(60000))
        return QStringLiteral("the script did not end");
    return finished.first().first().toString();
}

void TestCourse::startLab(ConsoleProgram &program, const QString &id)
{
    const LabStart start(startsDir, id);
    const bool named = !labnavigator::StartStateScript(m_catalogue.FindLabResource(id)).isEmpty();
    // The build prepares a start for exactly the labs whose entries name one.
    QCOMPARE(QFileInfo::exists(start.filePath()), named);
    if (!named)
        return;
    QString error;
    QCOMPARE(start.restore(program.mainForm().directory(), &error), LabStart::Outcome::Restored);
    program.mainForm().refill();
}

void TestCourse::eachLabIsDoneByItsScript_data()
{
    addLabRows();
}

void TestCourse::eachLabIsDoneByItsScript()
{
    QFETCH(QString, id);
    QString error;
    const std::optional<LabStepScript> script = LabStepScript::load(COURSE_STEPS_DIR + id + ".steps", &error);
    QVERIFY2(script, qPrintable(error));
    const std::optional<LabGoals> goals = LabGoalsReader::read(m_catalogue.FindLabResource(id), &error);
    QVERIFY2(goals, qPrintable(error));

    ConsoleProgram program;
    startLab(program, id);
    if (QTest::currentTestFailed())
        return;
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.mainForm()));
    const Directory &directory = program.mainForm().directory();
    const int objectsBefore = objectCount(directory);
    // A goal already met on the lab's start checks nothing the learner did.
    QVERIFY2(!goals->isEmpty(), "the lab has no goals");
    const QString metOnStart = goalsThat(true, directory, *goals);
    QVERIFY2(metOnStart.isEmpty(), qPrintable("met on the lab's start: " + metOnStart));

    FeatureWatcher watcher(program.mainForm());
    addWindowsInSight(*directory.Root(), m_windowsInSight);
    const QString failure = perform(program, *script);
    m_reached[id] = watcher.reached;
    m_windowTitles.insert(watcher.titles.begin(), watcher.titles.end());
    addWindowsInSight(*directory.Root(), m_windowsInSight);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QString failed = goalsThat(false, directory, *goals);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    if (const auto check = consoleEndChecks.find(id); check != consoleEndChecks.end())
        check->second(program.mainForm(), objectsBefore);
}

void TestCourse::aGoalNamesDescriptionOnlyInALabThatTeachesIt()
{
    // A description is free text a learner can type anywhere: as a goal it checks only that it was typed. It is a
    // goal only where typing a description is the lesson, never a note standing in for what a lab only looks at.
    // consoleviews teaches the Detail view's Description column; objects describes each object it publishes;
    // usersandcomputers leaves the next administrator a note on the domain controller's account.
    const std::set<QString> teachDescriptions{"consoleviews", "objects", "usersandcomputers"};
    QStringList faults;
    for (const QString &id : labIds()) {
        const pugi::xml_node resource = m_catalogue.FindLabResource(id);
        QString error;
        const std::optional<LabGoals> goals = LabGoalsReader::read(resource, &error);
        QVERIFY2(goals, qPrintable(error));
        const bool describes = std::any_of(goals->cbegin(), goals->cend(), [](const LabGoal &goal) {
            return goal.field.compare("Description", Qt::CaseInsensitive) == 0;
        });
        if (describes && !teachDescriptions.count(id))
            faults.append(id + ": a goal names Description, which the lab does not teach");
    }
    // A lab on the list teaches it on its page: a step there has the learner type into Description.
    for (const QString &id : teachDescriptions) {
        const pugi::xml_node resource = m_catalogue.FindLabResource(id);
        if (!resource) {
            faults.append(id + ": no such lab, yet listed as teaching descriptions");
            continue;
        }
        QFile page(AppDir::resolve(QString::fromUtf8(resource.child("href").text().get()), appDir));
        if (!page.open(QIODevice::ReadOnly) || !QString::fromUtf8(page.readAll()).contains(QRegularExpression("<b>Description:?</b>")))
            faults.append(id + ": listed as teaching descriptions, but its page has no step on a Description");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

void TestCourse::aStepTheConsoleCannotDoFailsWithItsLine()
{
    QString error;
    const std::optional<LabStepScript> script = LabStepScript::parse(
        "select Active Directory Sites and Services/Sites\n"
        "action New Site\n"
        "window newsitedlg\n"
        "click No Such Button\n",
        &error);
    QVERIFY2(script, qPrintable(error));
    ConsoleProgram program;
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.mainForm()));
    LabStepRunner runner(program);
    runner.setPatience(200);
    QSignalSpy finished(&runner, &LabStepRunner::finished);
    closeDialogsWhenDone(runner);
    runner.start(*script);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().toString(),
             QString("line 4 (click No Such Button): no enabled button of that name"));

    QVERIFY(!LabStepScript::parse("jump somewhere\n", &error));
    QCOMPARE(error, QString("line 1: unknown step \"jump\""));
    QVERIFY(!LabStepScript::parse("# type needs its text\ntype edName\n", &error));
    QCOMPARE(error, QString("line 2: \"type\" needs a text"));
}

void TestCourse::aSetupStepIsRefusedInALabScript()
{
    // A lab's script does only what a learner can: not even a step that would pass is done before the refusal.
    QString error;
    const std::optional<LabStepScript> script = LabStepScript::parse(
        "select Active Directory Sites and Services/Sites/Default-First-Site-Name/Servers\n"
        "action New|Server\n"
        "window newserverdlg\n"
        "type edName LYONDC\n"
        "click OK\n"
        "promote Active Directory Sites and Services/Sites/Default-First-Site-Name/Servers/LYONDC\n",
        &error);
    QVERIFY2(script, qPrintable(error));
    ConsoleProgram program;
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.mainForm()));
    const int objectsBefore = objectCount(program.mainForm().directory());
    QCOMPARE(perform(program, *script),
             QString("line 6 (promote Active Directory Sites and Services/Sites/Default-First-Site-Name/Servers/LYONDC): "
                     "only a setup script may do this; a learner cannot do it in the console"));
    QCOMPARE(objectCount(program.mainForm().directory()), objectsBefore);
}

void TestCourse::aPreparedServerIsADomainControllerAsTheSeededOne()
{
    // The shipped start's second domain controller holds NTDS Settings as the seeded one does, security and all.
    Directory directory;
    QString error;
    QCOMPARE(LabStart(startsDir, "newbridge").restore(directory, &error), LabStart::Outcome::Restored);
    const QString sites = "Active Directory Sites and Services/Sites/";
    const TBaseADSObject *seeded = ObjectAtPath(directory.Root(), sites + "Default-First-Site-Name/Servers/QUENDALSERVER/NTDS Settings");
    const TBaseADSObject *promoted = ObjectAtPath(directory.Root(), sites + "Lyon/Servers/LYONDC/NTDS Settings");
    QVERIFY(seeded && promoted);
    QCOMPARE(ObjectClasses::of(*promoted), ObjectClasses::named("TADSNTDSSetting"));
    QVERIFY(!securityOf(*seeded).isEmpty());
    QCOMPARE(securityOf(*promoted), securityOf(*seeded));
}

void TestCourse::aSetupScriptThatFailsStopsThePreparationWithItsLine()
{
    // A catalogue of one lab whose setup script promotes a server that is already a domain
    // controller, and another's whose script promotes a site: the preparation stops at the first.
    QTemporaryDir course;
    QVERIFY(QDir().mkpath(course.filePath("labsteps/start")));
    const auto write = [&course](const QString &name, const QByteArray &text) {
        QFile file(course.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    QVERIFY(write("labsteps/start/again.steps",
                  "# The seeded server is a domain controller already.\n"
                  "promote Active Directory Sites and Services/Sites/Default-First-Site-Name/Servers/QUENDALSERVER\n"));
    QVERIFY(write("labsteps/start/site.steps", "promote Active Directory Sites and Services/Sites/Default-First-Site-Name\n"));
    QVERIFY(write("vantrel.xml",
                  "<vantrel><courses><course><title>T</title><information>I</information>"
                  "<topic><title>T</title><lab id=\"a\"/><lab id=\"b\"/></topic></course></courses><resources>"
                  "<resource id=\"a\"><title>A</title><href>a.htm</href><startstate>labsteps/start/again.steps</startstate></resource>"
                  "<resource id=\"b\"><title>B</title><href>b.htm</href><startstate>labsteps/start/site.steps</startstate></resource>"
                  "</resources></vantrel>"));
    const auto prepare = [&course] {
        QProcess tool;
        tool.start(LABSTARTS_PROGRAM, {course.filePath("vantrel.xml"), course.path(), course.filePath("starts")});
        tool.waitForFinished(60000);
        // The last line says why; the platform's notices may come before it.
        return std::pair(tool.exitCode(), QString::fromUtf8(tool.readAllStandardError()).trimmed().section(u'\n', -1));
    };
    auto [code, message] = prepare();
    QCOMPARE(code, 1);
    QCOMPARE(message, course.filePath("labsteps/start/again.steps")
                 + ": line 2 (promote Active Directory Sites and Services/Sites/Default-First-Site-Name/Servers/QUENDALSERVER): "
                   "Active Directory is installed on \"QUENDALSERVER\" already");
    QVERIFY(!QFileInfo::exists(course.filePath("starts/a.labstate")));

    QVERIFY(write("labsteps/start/again.steps", "say Nothing to prepare.\n"));
    std::tie(code, message) = prepare();
    QCOMPARE(code, 1);
    QCOMPARE(message, course.filePath("labsteps/start/site.steps")
                 + ": line 1 (promote Active Directory Sites and Services/Sites/Default-First-Site-Name): \"Default-First-Site-Name\" is no server");
}

void TestCourse::theCourseMapTeachesEveryFeatureThroughItsLabs()
{
    QString error;
    const CourseMap map = readCourseMap(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const std::set<QString> labs = labIds();
    if (m_reached.size() < labs.size())
        QSKIP("needs every lab's script to have run first");

    // A lab teaches what its script does, so the map cannot drift from the scripts.
    QStringList untrue;
    for (const auto &[feature, teachers] : map.taught)
        for (const QString &lab : teachers)
            if (!labs.count(lab) || !m_reached[lab].count(feature))
                untrue.append(lab + " does not reach " + feature);
    // Unreachable only holds for a property window that no object in the learner's sight opens, before or after any lab.
    for (const QString &feature : map.unreachable)
        if (!feature.startsWith("window ") || m_windowsInSight.count(feature) || map.taught.count(feature))
            untrue.append(feature + " is reachable");
    QVERIFY2(untrue.isEmpty(), qPrintable(untrue.join("; ")));

    QStringList untaught;
    for (const QString &feature : consoleFeatures()) {
        const auto row = map.taught.find(feature);
        if ((row == map.taught.end() || row->second.isEmpty()) && !map.unreachable.count(feature))
            untaught.append(feature);
    }
    QVERIFY2(untaught.isEmpty(), qPrintable("taught by no lab: " + untaught.join(", ")));
}

void TestCourse::everyPageIsWellFormedWithItsTitleAndReferences()
{
    // The title each page must carry: a lab's exercise and challenge pages the lab's, a tour page its own.
    std::map<QString, QString> titles;
    const QString contentDir = QStringLiteral(COURSE_CONTENT_DIR);
    for (const pugi::xpath_node &node : m_catalogue.document().select_nodes("//resources/resource")) {
        const QString title = QString::fromUtf8(node.node().child("title").text().get());
        titles[QString::fromUtf8(node.node().child("href").text().get())] = title;
        titles[GoalsPage(appDir, node.node()).mid(appDir.size()).replace(u'\\', u'/')] = title;
    }
    for (const pugi::xpath_node &node : m_catalogue.document().select_nodes("//message/page"))
        titles[QString::fromUtf8(node.node().attribute("url").value()).mid(8)] = QString::fromUtf8(node.node().attribute("title").value());

    QStringList faults;
    const QStringList pages = coursePages();
    QVERIFY(!pages.isEmpty());
    for (const QString &page : pages) {
        const PageReading reading = readPage(contentDir + page);
        if (!reading.error.isEmpty()) {
            faults.append(page + ": " + reading.error);
            continue;
        }
        if (reading.lang.isEmpty())
            faults.append(page + ": no lang");
        const auto title = titles.find(page);
        if (title == titles.end())
            faults.append(page + ": neither the catalogue nor the tour names this page");
        else if (reading.title != title->second)
            faults.append(page + ": title \"" + reading.title + "\", the catalogue says \"" + title->second + "\"");
        const QString folder = QFileInfo(contentDir + page).path() + u'/';
        for (QString reference : reading.references) {
            if (reference.startsWith('#') || reference.contains(':'))
                continue;
            reference = reference.section(u'#', 0, 0);
            if (!QFileInfo(folder + reference).isFile())
                faults.append(page + ": " + reference + " is missing");
            else if (reference.endsWith(".svg") && !isDrawing(folder + reference))
                faults.append(page + ": " + reference + " is no well-formed SVG drawing");
        }
        for (const QString &picture : reading.picturesWithoutAlt)
            faults.append(page + ": the picture " + picture + " has no text alternative");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestCourse::everyPageNamesMenusAndWindowsTheConsoleHas()
{
    if (m_reached.size() < labIds().size())
        QSKIP("needs every lab's script to have run first");
    ConsoleProgram program;
    const std::set<QString> menus = consoleMenuCaptions(program.mainForm());

    QStringList faults;
    int quoted = 0;
    for (const QString &page : coursePages()) {
        const PageReading reading = readPage(QStringLiteral(COURSE_CONTENT_DIR) + page);
        for (const QString &menu : reading.menus) {
            ++quoted;
            if (!menus.count(menu))
                faults.append(page + ": no menu entry \"" + menu + "\"");
        }
        for (const QString &window : reading.windows) {
            ++quoted;
            if (!m_windowTitles.count(window))
                faults.append(page + ": no window \"" + window + "\"");
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY2(quoted > 0, "the pages mark no menu entry or window");
}

QTEST_MAIN(TestCourse)
#include "TestCourse.moc"
