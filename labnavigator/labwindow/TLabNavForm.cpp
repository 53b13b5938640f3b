#include "labwindow/TLabNavForm.h"

#include "ui_TLabNavForm.h"

#include "automation/SimError.h"
#include "automation/TCloseSimDlg.h"
#include "automation/TDesktopSimServer.h"
#include "browser/BrowserPane.h"
#include "pages/PageAddress.h"
#include "automation/SimClasses.h"
#include "catalog/Catalogue.h"
#include "catalog/LabGoalsReader.h"
#include "catalog/TCourse.h"
#include "catalog/XmlText.h"
#include "labwindow/CheckWorkDlg.h"
#include "labwindow/TAboutBoxDlg.h"
#include "notewindow/TAnnotateDlg.h"
#include "notes/LearnerFiles.h"
#include "notes/NotesStore.h"
#include "platform/AppDir.h"
#include "platform/CentreOnScreen.h"
#include "platform/DialogControls.h"
#include "platform/FirstPaintProbe.h"
#include "platform/LearnerData.h"
#include "platform/MessageService.h"
#include "platform/ProgramWindows.h"
#include "platform/Settings.h"
#include "platform/ShellOpen.h"
#include "report/TProgressDlg.h"
#include "settings/NavigatorSettings.h"
#include "solution/TSolutionDlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>

namespace labnavigator {

namespace {

const QString StartCaption = QStringLiteral("&Start Simulation");
const QString StartWithDotsCaption = QStringLiteral("&Start Simulation...");
const QString EndCaption = QStringLiteral("&End Simulation");
const QString ChallengeCaption = QStringLiteral("&Challenge Mode");
const QString ExerciseCaption = QStringLiteral("&Excercise Mode");
const QString DesktopTarget = QStringLiteral("sims/desktop.exe");
const QString RestartGuidedCaption = QStringLiteral("Restart Guided Simulation");
const QString RestartDemonstrationCaption = QStringLiteral("Restart Demonstration");

/** How long a reset waits for the simulation to end and keep its work before it discards it. */
constexpr int SimulationEndWaitMs = 10000;

/** The first start moves the window here, out of the way of the desktop. */
constexpr QPoint FirstStartPosition(100, 50);

} // namespace

TLabNavForm::TLabNavForm(LabWindowContext context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_ui(std::make_unique<Ui::TLabNavForm>())
    , m_context(std::move(context))
    , m_workChecker(vantrel::SimClasses::adsConsole())
{
    m_ui->setupUi(this);
    m_pane = new BrowserPane(m_ui->BrowserFrame, windowTitle());
    m_pane->useZoomButtons(m_ui->SpeedButton1, m_ui->SpeedButton2);
    buildPopupMenu();
    m_ui->OptionsBut->setMenu(m_popupMenu);

    connect(m_ui->SimBut, &QPushButton::clicked, this, &TLabNavForm::SimButClick);
    connect(m_ui->GoalBut, &QPushButton::clicked, this, &TLabNavForm::GoalButClick);
    connect(m_ui->SolBut, &QPushButton::clicked, this, &TLabNavForm::SolButClick);
    connect(m_ui->CheckBut, &QPushButton::clicked, this, &TLabNavForm::CheckButClick);
    connect(m_ui->ResetBut, &QPushButton::clicked, this, &TLabNavForm::ResetButClick);
    connect(m_ui->CloseBut, &QPushButton::clicked, this, &QDialog::accept);

    // Made once for the program's run: the reminder keeps its check box, the notes dialog its place.
    m_annotateDlg = new TAnnotateDlg(LearnerFiles(m_context.appDir).notesFile(), this);
    m_closeSimDlg = new vantrel::TCloseSimDlg(vantrel::TCloseSimDlg::Form::Desktop, this);
    m_checkWorkDlg = new CheckWorkDlg(this);

    m_pane->navigate(QUrl(QStringLiteral("about:blank")));
    // Centred once; after the first start it stays where it was moved.
    vantrel::CentreOnScreen(this);
}

TLabNavForm::~TLabNavForm() = default;

void TLabNavForm::buildPopupMenu()
{
    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopupMenu1"));
    m_popupMenu->addAction(QStringLiteral("&Progress Report..."), this, [this] { m_context.progressDlg->exec(); });
    m_popupMenu->addAction(QStringLiteral("&My Notes..."), this, &TLabNavForm::showNotes);
    m_popupMenu->addSeparator();
    QMenu *setup = m_popupMenu->addMenu(QStringLiteral("Simulation Setup"));
    setup->addAction(QStringLiteral("Enable \"Close Sim\" Reminders..."), this, &TLabNavForm::enableReminders);
    setup->addAction(QStringLiteral("Reregister Simulations on startup..."), this, &TLabNavForm::reregisterSimulations);
    m_popupMenu->addSeparator();
    m_alwaysOnTop = m_popupMenu->addAction(QStringLiteral("Always on Top"), this, &TLabNavForm::toggleAlwaysOnTop);
    m_alwaysOnTop->setCheckable(true);
    m_alwaysOnTop->setChecked(true);
    m_popupMenu->addSeparator();
    m_popupMenu->addAction(QStringLiteral("&Close Window"), this, &QDialog::accept);
    m_popupMenu->addSeparator();
    m_popupMenu->addAction(QStringLiteral("About..."), this, &TLabNavForm::showAbout);
}

void TLabNavForm::setCaption(QPushButton *button, const QString &caption)
{
    button->setText(caption);
    button->setAccessibleName(vantrel::SpokenText(caption));
}

int TLabNavForm::ZoomLevel() const
{
    return m_pane->ZoomLevel();
}

void TLabNavForm::LoadLab(TCourse *course, TTopic *topic, TLab *lab)
{
    m_pane->setZoomLevel(ReadZoomLevel(m_context.settings));
    m_currentLab = lab;
    if (!course || !topic || !lab)
        return;
    m_ui->Label2->setText(QStringLiteral("Subject: ") + course->Title);
    m_ui->Label3->setText(QStringLiteral("Topic: ") + topic->Title);

    // Read afresh: the lab window relies on the file that loaded at start, and keeps no document.
    pugi::xml_document catalogue;
    catalogue.load_file(vantrel::AppDir::resolve(QStringLiteral("vantrel.xml"), m_context.appDir).toLocal8Bit().constData());
    const pugi::xml_node resource = IndexResources(catalogue).find(lab->Id);

    m_ui->SimBut->setEnabled(false);
    m_exercisePage = labnavigator::ExercisePage(m_context.appDir, resource);
    m_pane->navigate(PageAddress::url(m_exercisePage, m_context.appDir));
    m_goalsPage = labnavigator::GoalsPage(m_context.appDir, resource);
    m_ui->GoalBut->setEnabled(QFileInfo(PageAddress::localPath(m_goalsPage, m_context.appDir)).isFile());
    setCaption(m_ui->SimBut, StartCaption);
    setCaption(m_ui->GoalBut, ChallengeCaption);

    m_labKind = LabKindOf(resource);
    const pugi::xml_node simref = resource.child("simref");
    switch (m_labKind) {
    case LabKind::Simulation:
    case LabKind::Director:
        setCaption(m_ui->SimBut, StartWithDotsCaption);
        break;
    case LabKind::Shell:
        m_shellFile = AttributeText(simref, "filename");
        m_shellParams = AttributeText(simref, "params");
        m_shellDirectory = ReplaceAppDir(AttributeText(simref, "directory"), m_context.appDir);
        setCaption(m_ui->SimBut, StartWithDotsCaption);
        m_ui->SimBut->setEnabled(true);
        break;
    case LabKind::Other:
        break;
    }
    m_startTarget.clear();
    if (const pugi::xml_node start = simref.child("start")) {
        m_startTarget = QString::fromUtf8(start.text().get());
        m_ui->SimBut->setEnabled(true);
    }
    m_demoMovie = QString::fromUtf8(resource.child("solref").child("resource").text().get());
    m_ui->SolBut->setVisible(!m_demoMovie.isEmpty());
    // The console keeps and judges the work of the labs that run the desktop, a guided lab's done as a challenge too.
    const bool onDesktop = (m_startTarget.compare(DesktopTarget, Qt::CaseInsensitive) == 0
                            && (m_labKind == LabKind::Simulation || m_labKind == LabKind::Other))
        || m_labKind == LabKind::Director;
    m_workChecker.setGoals(onDesktop ? LabGoalsReader::read(resource, nullptr).value_or(vantrel::LabGoals()) : vantrel::LabGoals());
    m_ui->CheckBut->setEnabled(!m_workChecker.goals().isEmpty());
    m_ui->ResetBut->setEnabled(onDesktop);
    ApplyZoom();
}

void TLabNavForm::ApplyZoom()
{
    m_pane->ApplyZoom(this);
}

void TLabNavForm::done(int result)
{
    WriteZoomLevel(m_context.settings, ZoomLevel());
    QDialog::done(result);
}

void TLabNavForm::SimButClick()
{
    // Once per run, whatever the press does: out of the way of what the lab opens.
    if (m_firstStart) {
        m_firstStart = false;
        const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
        move(display->geometry().topLeft() + FirstStartPosition);
    }
    if (m_ui->SimBut->text() != EndCaption)
        startPractice();
    else
        endPractice();
}

void TLabNavForm::startPractice()
{
    switch (m_labKind) {
    case LabKind::Director:
        // As a challenge the learner does the guided lab alone on the desktop, as any simulation lab.
        if (inChallengeMode()) {
            startDesktop();
            break;
        }
        // The guided simulation plays beside the lab; the button keeps its start caption.
        if (playMovie(RestartGuidedCaption, m_startTarget) && markComplete(&NotesStore::SetSolComplete)
            && markComplete(&NotesStore::SetSimComplete))
            refreshLabMarks();
        return;
    case LabKind::Shell:
        setWindowState(windowState() & ~Qt::WindowMinimized);
        // As with the desktop, a program that does not open shows no message.
        vantrel::ShellOpen::open(m_shellFile, m_shellParams, m_shellDirectory);
        break;
    case LabKind::Simulation:
    case LabKind::Other:
        if (m_startTarget.compare(DesktopTarget, Qt::CaseInsensitive) != 0)
            return;
        startDesktop();
        break;
    }
    if (!markComplete(&NotesStore::SetSimComplete))
        return;
    refreshLabMarks();
    setCaption(m_ui->SimBut, EndCaption);
}

void TLabNavForm::startDesktop()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // A desktop that does not come is no error to the learner: the practice part simply does not appear.
    try {
        desktop().Connect();
        desktop().BringToFront();
        // The console the learner opens from the desktop keeps this lab's work.
        if (m_currentLab)
            desktop().OpenLab(m_currentLab->Id);
    } catch (const vantrel::SimError &) {
    }
}

void TLabNavForm::refreshLabMarks()
{
    if (m_context.refreshLabMarks)
        m_context.refreshLabMarks();
}

bool TLabNavForm::markComplete(bool (NotesStore::*set)(const QString &, bool, QString *) const)
{
    return m_currentLab && markLab(m_currentLab->Id, set, true);
}

bool TLabNavForm::markLab(const QString &labId, bool (NotesStore::*set)(const QString &, bool, QString *) const, bool value)
{
    QString error;
    const NotesStore store(LearnerFiles(m_context.appDir).notesFile());
    if (!(store.*set)(labId, value, &error)) {
        vantrel::MessageService::error(this, error);
        return false;
    }
    return true;
}

bool TLabNavForm::playMovie(const QString &restartCaption, const QString &movie)
{
    TSolutionDlg *viewer = m_context.solutionDlg;
    if (!viewer)
        return false;
    viewer->setRestartCaption(restartCaption);
    if (!viewer->ShowMovie(movie))
        return false;
    viewer->show();
    viewer->raise();
    return true;
}

void TLabNavForm::SolButClick()
{
    if (playMovie(RestartDemonstrationCaption, m_demoMovie) && markComplete(&NotesStore::SetSolComplete))
        refreshLabMarks();
}

void TLabNavForm::endPractice()
{
    setCaption(m_ui->SimBut, StartCaption);
    if (m_labKind == LabKind::Shell)
        return; // the opened program is the learner's to close
    const auto disconnect = [this] {
        try {
            if (m_desktop)
                m_desktop->Disconnect();
        } catch (const vantrel::SimError &) {
        }
    };
    if (!vantrel::TCloseSimDlg::reminderOn()) {
        disconnect();
        return;
    }
    if (m_closeSimDlg->ask() == vantrel::TCloseSimDlg::Answer::Yes)
        disconnect();
    accept();
}

QString TLabNavForm::startFirstText()
{
    return QStringLiteral("There is no work to check yet. Start the simulation, open Active Directory Sites and Services "
                          "from the desktop's Start menu and do the lab there; then check your work.");
}

QString TLabNavForm::challengeFirstText()
{
    return QStringLiteral("There is no work to check yet. This lab is guided: to do it yourself, press Challenge Mode, "
                          "then Start Simulation, open Active Directory Sites and Services from the desktop's Start menu "
                          "and do the lab there; then check your work.");
}

QString TLabNavForm::resetQuestion()
{
    return QStringLiteral("Start this lab over? The simulation closes and the work kept for this lab is discarded, "
                          "so the lab starts afresh.");
}

void TLabNavForm::CheckButClick()
{
    if (!m_currentLab)
        return;
    vantrel::GoalResults results;
    try {
        if (!m_desktop || !m_desktop->Connected())
            throw vantrel::SimError(vantrel::SimError::Kind::NotRunning, startFirstText());
        // Asked of the console itself, which the desktop let this window read when it opened it.
        results = m_workChecker.check();
    } catch (const vantrel::SimError &failure) {
        if (failure.kind() == vantrel::SimError::Kind::NotRunning)
            // A guided lab's Start Simulation plays the guided movie until challenge mode is on.
            vantrel::MessageService::information(this, m_labKind == LabKind::Director && !inChallengeMode()
                                                           ? challengeFirstText()
                                                           : startFirstText());
        else
            vantrel::MessageService::error(this, failure.text());
        return;
    }
    const bool allMet = std::all_of(results.cbegin(), results.cend(), [](const vantrel::GoalResult &r) { return r.passed; });
    // Marked once the results are on the screen: the learner waits for the results, not for the notes file.
    auto marked = std::make_shared<bool>(false);
    const auto mark = [this, marked, labId = m_currentLab->Id, allMet] {
        if (std::exchange(*marked, true))
            return;
        if (markLab(labId, &NotesStore::SetChecked, allMet))
            refreshLabMarks();
    };
    vantrel::AfterFirstPaint(m_checkWorkDlg, mark);
    m_checkWorkDlg->showResults(results);
    vantrel::CentreOnScreen(m_checkWorkDlg);
    m_checkWorkDlg->exec();
    // Closed before it painted, the results still earn their mark.
    mark();
}

void TLabNavForm::ResetButClick()
{
    if (!m_currentLab || !vantrel::MessageService::confirm(this, resetQuestion()))
        return;
    closeSimulation();
    QFile saved(vantrel::LearnerData::labStateFile(m_currentLab->Id));
    if (saved.exists() && !saved.remove()) {
        vantrel::MessageService::error(this, QStringLiteral("Cannot discard %1: %2").arg(QDir::toNativeSeparators(saved.fileName()), saved.errorString()));
        return;
    }
    if (markLab(m_currentLab->Id, &NotesStore::SetChecked, false))
        refreshLabMarks();
}

void TLabNavForm::closeSimulation()
{
    if (m_ui->SimBut->text() == EndCaption)
        setCaption(m_ui->SimBut, StartCaption);
    if (!m_desktop || !m_desktop->Connected())
        return;
    try {
        m_desktop->Disconnect();
    } catch (const vantrel::SimError &) {
    }
    // The console saves the lab's work as it ends: only then may the saved work be discarded.
    vantrel::SimClient::WaitUntilEnded(vantrel::SimClasses::adsConsole(), SimulationEndWaitMs);
}

vantrel::TDesktopSimServer &TLabNavForm::desktop()
{
    // Made at the first start: a navigator that never starts a desktop never reaches the bus.
    if (!m_desktop) {
        m_desktop = new vantrel::TDesktopSimServer(this);
        m_desktop->OnSimClose = [this] { SimClose(); };
        m_desktop->OnShowExercise = [this] { ShowExercise(); };
    }
    return *m_desktop;
}

void TLabNavForm::SimClose()
{
    setCaption(m_ui->SimBut, StartCaption);
    vantrel::ProgramWindows::BringToFront();
    try {
        m_desktop->Disconnect();
    } catch (const vantrel::SimError &) {
    }
}

void TLabNavForm::ShowExercise()
{
    vantrel::ProgramWindows::BringToFront();
    raise();
    activateWindow();
    // Above the desktop now, but no longer above everything: where it stands and its size stay,
    // and "Always on Top" says so.
    setStayOnTop(false);
    m_alwaysOnTop->setChecked(false);
}

void TLabNavForm::GoalButClick()
{
    if (!inChallengeMode()) {
        setCaption(m_ui->GoalBut, ExerciseCaption);
        m_pane->navigate(PageAddress::url(m_goalsPage, m_context.appDir));
    } else {
        setCaption(m_ui->GoalBut, ChallengeCaption);
        m_pane->navigate(PageAddress::url(m_exercisePage, m_context.appDir));
    }
}

void TLabNavForm::toggleAlwaysOnTop()
{
    setStayOnTop(m_alwaysOnTop->isChecked());
    // The page is shown again once the window system has taken the change.
    QTimer::singleShot(0, this, &TLabNavForm::showCurrentModePage);
}

void TLabNavForm::setStayOnTop(bool onTop)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // Told to the shown window directly: changing the widget's own flags would hide it and end its modal run.
    overrideWindowFlags(flags);
    if (QWindow *window = windowHandle())
        window->setFlags(flags);
}

bool TLabNavForm::inChallengeMode() const
{
    return m_ui->GoalBut->text() != ChallengeCaption;
}

void TLabNavForm::showCurrentModePage()
{
    const QString page = inChallengeMode() ? m_goalsPage : m_exercisePage;
    if (page.isEmpty())
        return; // no lab loaded yet
    m_pane->navigate(PageAddress::url(page, m_context.appDir));
}

void TLabNavForm::enableReminders()
{
    // The reminder reads the user's own store; it is written there.
    vantrel::Settings::writeBool(vantrel::Settings::SimCloseReminder, true);
    vantrel::MessageService::information(this, QStringLiteral("Reminders are now on! The simulations will now warn you before closing."));
}

void TLabNavForm::reregisterSimulations()
{
    vantrel::Settings::writeBool(vantrel::Settings::RegisterSimulations, true, m_context.settings);
    vantrel::MessageService::information(this, QStringLiteral("Restart the Vantrel to register the simulations!"));
}

void TLabNavForm::showNotes()
{
    if (m_currentLab)
        m_annotateDlg->editNote(m_currentLab->Id);
}

void TLabNavForm::showAbout()
{
    TAboutBoxDlg about(this);
    about.exec();
}

} // namespace labnavigator
