#include "labwindow/LabPractice.h"

#include "automation/SimClasses.h"
#include "automation/SimClient.h"
#include "automation/SimError.h"
#include "automation/TCloseSimDlg.h"
#include "automation/TDesktopSimServer.h"
#include "catalog/Catalogue.h"
#include "labwindow/LabMarks.h"
#include "notes/NotesStore.h"
#include "platform/LearnerData.h"
#include "platform/MessageService.h"
#include "platform/ProgramWindows.h"
#include "platform/ShellOpen.h"
#include "solution/TSolutionDlg.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <utility>

namespace labnavigator {

namespace {

const QString DesktopTarget = QStringLiteral("sims/desktop.exe");
const QString RestartGuidedCaption = QStringLiteral("Restart Guided Simulation");

/** How long a reset waits for the simulation to end and keep its work before it discards it. */
constexpr int SimulationEndWaitMs = 10000;

} // namespace

LabPractice::LabPractice(QString appDir, TSolutionDlg *viewer, const LabMarks &marks, QWidget *window)
    : QObject(window)
    , m_appDir(std::move(appDir))
    , m_viewer(viewer)
    , m_marks(marks)
    , m_window(window)
    // Made once for the program's run: the reminder keeps its check box.
    , m_closeSimDlg(new vantrel::TCloseSimDlg(vantrel::TCloseSimDlg::Form::Desktop, window))
{
}

LabPractice::~LabPractice() = default;

void LabPractice::setLab(const TLab *lab)
{
    m_labId = lab ? lab->Id : QString();
    m_resource = lab && lab->Resource ? *lab->Resource : LabResource();
    m_running = false;
}

bool LabPractice::startsDesktop() const
{
    return m_resource.Start && m_resource.Start->compare(DesktopTarget, Qt::CaseInsensitive) == 0;
}

bool LabPractice::onDesktop() const
{
    return (startsDesktop() && (m_resource.Kind == LabKind::Simulation || m_resource.Kind == LabKind::Other))
        || m_resource.Kind == LabKind::Director;
}

void LabPractice::start(LabMode mode)
{
    switch (m_resource.Kind) {
    case LabKind::Director:
        // As a challenge the learner does the guided lab alone on the desktop, as any simulation lab.
        if (mode == LabMode::Challenge) {
            startDesktop();
            break;
        }
        // The guided simulation plays beside the lab and never runs as the practice part.
        if (m_viewer && m_viewer->PlayMovie(RestartGuidedCaption, m_resource.Start.value_or(QString())) && markDone(&NotesStore::SetSolComplete)
            && markDone(&NotesStore::SetSimComplete))
            m_marks.refreshList();
        return;
    case LabKind::Shell:
        showWindow();
        // As with the desktop, a program that does not open shows no message.
        vantrel::ShellOpen::open(m_resource.ShellFile, m_resource.ShellParams, ReplaceAppDir(m_resource.ShellDirectory, m_appDir));
        break;
    case LabKind::Simulation:
    case LabKind::Other:
        if (!startsDesktop())
            return;
        startDesktop();
        break;
    }
    if (!markDone(&NotesStore::SetSimComplete))
        return;
    m_marks.refreshList();
    m_running = true;
    emit started();
}

bool LabPractice::markDone(LabMarks::Flag flag) const
{
    return !m_labId.isEmpty() && m_marks.set(m_labId, flag, true);
}

void LabPractice::startDesktop()
{
    showWindow();
    // A desktop that does not come is no error to the learner: the practice part simply does not appear.
    try {
        desktop().Connect();
        desktop().BringToFront();
        // The console the learner opens from the desktop keeps this lab's work.
        if (!m_labId.isEmpty())
            desktop().OpenLab(m_labId);
    } catch (const vantrel::SimError &) {
    }
}

void LabPractice::showWindow()
{
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
}

bool LabPractice::end()
{
    stop();
    if (m_resource.Kind == LabKind::Shell)
        return false; // the opened program is the learner's to close
    if (!vantrel::TCloseSimDlg::reminderOn()) {
        disconnectDesktop();
        return false;
    }
    if (m_closeSimDlg->ask() == vantrel::TCloseSimDlg::Answer::Yes)
        disconnectDesktop();
    return true;
}

void LabPractice::stop()
{
    m_running = false;
    emit stopped();
}

void LabPractice::disconnectDesktop()
{
    try {
        if (m_desktop)
            m_desktop->Disconnect();
    } catch (const vantrel::SimError &) {
    }
}

QString LabPractice::resetQuestion()
{
    return QStringLiteral("Start this lab over? The simulation closes and the work kept for this lab is discarded, "
                          "so the lab starts afresh.");
}

void LabPractice::reset()
{
    if (m_labId.isEmpty() || !vantrel::MessageService::confirm(m_window, resetQuestion()))
        return;
    // The tools start the lab afresh at once, so a console that does not end saves nothing of the work dropped.
    if (desktopConnected()) {
        try {
            m_desktop->ResetLab(m_labId);
        } catch (const vantrel::SimError &failure) {
            vantrel::MessageService::warning(m_window, failure.text());
        }
    }
    closeSimulation();
    QFile saved(vantrel::LearnerData::labStateFile(m_labId));
    if (saved.exists() && !saved.remove()) {
        vantrel::MessageService::error(m_window, QStringLiteral("Cannot discard %1: %2").arg(QDir::toNativeSeparators(saved.fileName()), saved.errorString()));
        return;
    }
    if (m_marks.set(m_labId, &NotesStore::SetChecked, false))
        m_marks.refreshList();
}

void LabPractice::closeSimulation()
{
    if (m_running)
        stop();
    if (!desktopConnected())
        return;
    disconnectDesktop();
    // The console saves the lab's work as it ends: only then may the saved work be discarded.
    vantrel::SimClient::WaitUntilEnded(vantrel::SimClasses::adsConsole(), SimulationEndWaitMs);
}

bool LabPractice::desktopConnected() const
{
    return m_desktop && m_desktop->Connected();
}

vantrel::TDesktopSimServer &LabPractice::desktop()
{
    // Made at the first start: a navigator that never starts a desktop never reaches the bus.
    if (!m_desktop) {
        m_desktop = new vantrel::TDesktopSimServer(this);
        m_desktop->OnSimClose = [this] { desktopClosed(); };
        m_desktop->OnShowExercise = [this] { emit exerciseRequested(); };
    }
    return *m_desktop;
}

void LabPractice::desktopClosed()
{
    // Told even when another lab was loaded since: the start button forgets the loaded lab's caption.
    stop();
    vantrel::ProgramWindows::BringToFront();
    disconnectDesktop();
}

} // namespace labnavigator
