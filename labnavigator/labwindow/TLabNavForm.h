#pragma once

#include "automation/SimWorkChecker.h"
#include "labwindow/LabMarks.h"
#include "labwindow/LabMode.h"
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
class LabPractice;
class TAnnotateDlg;
struct TCourse;
struct TLab;
struct TTopic;

/**
 * "Vantrel Manager": one lab's exercise page beside its practice part. It
 * starts and ends the practice part (LabPractice: the simulated desktop, a
 * "shell" lab's program), switches between the exercise and challenge pages,
 * and stays on top so the instructions stay in sight while the learner works
 * in the desktop. Made once at start and loaded with a lab's record by the
 * main window.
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

    /** Loads a lab from its record, in exercise mode; with any of the three missing, only the records are taken. */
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
    vantrel::TDesktopSimServer *desktopClient() const;
    vantrel::TCloseSimDlg *closeSimDlg() const;
    TAnnotateDlg *annotateDlg() const { return m_annotateDlg; }
    CheckWorkDlg *checkWorkDlg() const { return m_checkWorkDlg; }
    /** The goals the current lab lists; empty when it asks for nothing the console can check. */
    const vantrel::LabGoals &goals() const { return m_workChecker.goals(); }

    /** The text shown when there is no simulation whose work could be checked. */
    static QString startFirstText();
    /** The same for a guided lab outside challenge mode, whose start plays the guided simulation. */
    static QString challengeFirstText();

private:
    void buildPopupMenu();
    void SimButClick();
    void SolButClick();
    void GoalButClick();
    /**
     * "Check My Work": the goals judged on the console's directory at once,
     * the results shown in their window, which then follows the work, and
     * the "Checked" mark kept.
     */
    void CheckButClick();
    /** Keeps the current lab's "Checked" mark as the results say. */
    void markChecked(bool allMet);
    void toggleAlwaysOnTop();
    void showCurrentModePage();
    void setStayOnTop(bool onTop);
    void ShowExercise();
    void enableReminders();
    void reregisterSimulations();
    void showNotes();
    void showAbout();
    static void setCaption(QPushButton *button, const QString &caption);

    std::unique_ptr<Ui::TLabNavForm> m_ui;
    LabWindowContext m_context;
    LabMarks m_marks;
    BrowserPane *m_pane;
    QMenu *m_popupMenu = nullptr;
    QAction *m_alwaysOnTop = nullptr;
    TAnnotateDlg *m_annotateDlg;
    CheckWorkDlg *m_checkWorkDlg;
    /** The results' window is centred when first shown; after that it stays where it was moved. */
    bool m_checkWorkDlgPlaced = false;
    LabPractice *m_practice;

    TLab *m_currentLab = nullptr;
    /** Which page shows; the challenge page also has a guided lab start on the desktop. */
    LabMode m_mode = LabMode::Exercise;
    QString m_demoMovie;
    QString m_exercisePage;
    QString m_goalsPage;
    /** The lab's goals, checked on the console the learner works in. */
    vantrel::SimWorkChecker m_workChecker;
    bool m_firstStart = true;
};

} // namespace labnavigator
