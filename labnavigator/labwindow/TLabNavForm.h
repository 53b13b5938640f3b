#pragma once

#include "automation/SimWorkChecker.h"
#include "catalog/LabKind.h"
#include "labwindow/LabWindowContext.h"

#include <QDialog>

#include <memory>

class QAction;
class QMenu;
class QPushButton;

namespace Ui {
class TLabNavForm;
}

namespace vantrel {
class TCloseSimDlg;
class TDesktopSimServer;
} // namespace vantrel

namespace labnavigator {

class BrowserPane;
class CheckWorkDlg;
class NotesStore;
class TAnnotateDlg;
struct TCourse;
struct TLab;
struct TTopic;

/**
 * "Vantrel Manager": one lab's exercise page beside its practice part. It
 * starts the simulated desktop (or opens a "shell" lab's program), switches
 * between the exercise and challenge pages, and stays on top so the
 * instructions stay in sight while the learner works in the desktop. Made
 * once at start and loaded with a lab by the main window.
 * Demonstrations and the guided simulations of "director" labs play in the
 * solution viewer beside it; in challenge mode a "director" lab starts the
 * desktop instead, so the learner does it alone and has it checked.
 */
class TLabNavForm : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TLabNavForm)
public:
    explicit TLabNavForm(LabWindowContext context, QWidget *parent = nullptr);
    ~TLabNavForm() override;

    /** Loads a lab; with any of the three missing, only the records are taken. */
    void LoadLab(TCourse *course, TTopic *topic, TLab *lab);
    /** Sends the text size to the page; "Cannot connect to document! (20)" when it failed to load. */
    void ApplyZoom();
    /** Stores the text size, then closes. */
    void done(int result) override;

    TLab *CurrentLab() const { return m_currentLab; }
    int ZoomLevel() const;
    QString ExercisePage() const { return m_exercisePage; }
    QString GoalsPage() const { return m_goalsPage; }
    QMenu *popupMenu() const { return m_popupMenu; }
    BrowserPane *browserPane() const { return m_pane; }
    /** The desktop's client; nullptr until a desktop lab was first started. */
    vantrel::TDesktopSimServer *desktopClient() const { return m_desktop; }
    vantrel::TCloseSimDlg *closeSimDlg() const { return m_closeSimDlg; }
    TAnnotateDlg *annotateDlg() const { return m_annotateDlg; }
    CheckWorkDlg *checkWorkDlg() const { return m_checkWorkDlg; }
    /** The goals the current lab lists; empty when it asks for nothing the console can check. */
    const vantrel::LabGoals &goals() const { return m_workChecker.goals(); }

    /** The text shown when there is no simulation whose work could be checked. */
    static QString startFirstText();
    /** The same for a guided lab outside challenge mode, whose start plays the guided simulation. */
    static QString challengeFirstText();
    /** The question "&Reset Lab..." asks before anything is discarded. */
    static QString resetQuestion();

private:
    void buildPopupMenu();
    void SimButClick();
    void startPractice();
    void endPractice();
    void startDesktop();
    /** Shows a movie in the solution viewer with the restart caption; false when the viewer could not. */
    bool playMovie(const QString &restartCaption, const QString &movie);
    /** Sets one of the current lab's flags in the notes store; false after the error box. */
    bool markComplete(bool (NotesStore::*set)(const QString &, bool, QString *) const);
    /** Sets or clears one of a lab's flags in the notes store; false after the error box. */
    bool markLab(const QString &labId, bool (NotesStore::*set)(const QString &, bool, QString *) const, bool value);
    /** Asks the main window to set its lab list's marks again. */
    void refreshLabMarks();
    void SolButClick();
    void GoalButClick();
    /** "Check My Work": the goals judged on the console's directory, the results shown, the "Checked" mark kept. */
    void CheckButClick();
    /** "Reset Lab": after a confirmation, closes the simulation and discards the lab's saved directory. */
    void ResetButClick();
    /** Ends the desktop and waits until the console it opened has ended and so saved its work. */
    void closeSimulation();
    void toggleAlwaysOnTop();
    /** Whether the challenge page shows ("&Excercise Mode" on GoalBut): a guided lab then starts the desktop. */
    bool inChallengeMode() const;
    void showCurrentModePage();
    void setStayOnTop(bool onTop);
    void SimClose();
    void ShowExercise();
    void enableReminders();
    void reregisterSimulations();
    void showNotes();
    void showAbout();
    vantrel::TDesktopSimServer &desktop();
    static void setCaption(QPushButton *button, const QString &caption);

    std::unique_ptr<Ui::TLabNavForm> m_ui;
    LabWindowContext m_context;
    BrowserPane *m_pane;
    QMenu *m_popupMenu = nullptr;
    QAction *m_alwaysOnTop = nullptr;
    TAnnotateDlg *m_annotateDlg;
    vantrel::TCloseSimDlg *m_closeSimDlg;
    CheckWorkDlg *m_checkWorkDlg;
    vantrel::TDesktopSimServer *m_desktop = nullptr;

    TLab *m_currentLab = nullptr;
    LabKind m_labKind = LabKind::Other;
    QString m_startTarget;
    QString m_demoMovie;
    QString m_exercisePage;
    QString m_goalsPage;
    QString m_shellFile;
    QString m_shellParams;
    QString m_shellDirectory;
    /** The lab's goals, checked on the console the learner works in. */
    vantrel::SimWorkChecker m_workChecker;
    bool m_firstStart = true;
};

} // namespace labnavigator
