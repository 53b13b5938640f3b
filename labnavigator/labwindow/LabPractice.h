#pragma once

#include "catalog/TLab.h"
#include "labwindow/LabMarks.h"
#include "labwindow/LabMode.h"

#include <QObject>
#include <QString>

class QWidget;

namespace vantrel {
class TCloseSimDlg;
class TDesktopSimServer;
} // namespace vantrel

namespace labnavigator {

class TSolutionDlg;

/**
 * The practice part of the lab the lab window shows: the simulated desktop
 * through its automation client, a "shell" lab's program or document, a
 * "director" lab's guided simulation in the solution viewer, and "Reset Lab".
 * A start marks the practice done in the notes store; once it is marked, the
 * practice part runs until it is ended here, reset, or the learner closes the
 * desktop.
 */
class LabPractice : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LabPractice)
public:
    /**
     * window: the lab window, which a start brings back from the task bar and
     * which parents the questions; viewer (may be nullptr) plays the guided
     * simulations. Both, and marks, outlive this object.
     */
    LabPractice(QString appDir, TSolutionDlg *viewer, const LabMarks &marks, QWidget *window);
    ~LabPractice() override;

    /**
     * Takes the lab the next start opens (nullptr: none). What the previous lab
     * opened stays open, but no longer runs as this window's practice part.
     */
    void setLab(const TLab *lab);
    /** Whether the lab runs on the simulated desktop, whose console keeps and judges its work (a guided lab's done as a challenge too). */
    bool onDesktop() const;
    /** Whether the lab is guided: outside challenge mode its start plays the guided simulation. */
    bool guided() const { return m_resource.Kind == LabKind::Director; }
    bool running() const { return m_running; }

    /** Starts the practice part; in challenge mode a guided lab runs on the desktop like any simulation lab. */
    void start(LabMode mode);
    /**
     * Ends it: the desktop is let go, after the "Close Desktop?" reminder when
     * that is on; a "shell" lab's program is the learner's to close. True when
     * the reminder was asked, after which the lab window closes.
     */
    bool end();
    /**
     * "Reset Lab": after a confirmation, has the desktop's tools drop the lab's
     * work and start it afresh, ends the simulation and discards the lab's
     * saved work and its "Checked" mark.
     */
    void reset();

    /** Whether the desktop runs, so the console the learner opened from it can be asked about the work. */
    bool desktopConnected() const;
    /** The desktop's client; nullptr until a desktop lab was first started. */
    vantrel::TDesktopSimServer *desktopClient() const { return m_desktop; }
    vantrel::TCloseSimDlg *closeSimDlg() const { return m_closeSimDlg; }

    /** The question "&Reset Lab..." asks before anything is discarded. */
    static QString resetQuestion();

signals:
    /** The start was marked: the practice part runs. */
    void started();
    /** The practice part ended here or by a reset, or the learner closed the desktop. */
    void stopped();
    /** The desktop asks for the exercise page ("Vantrel Manager"). */
    void exerciseRequested();

private:
    /** Whether the simref's start names the simulated desktop, in any case. */
    bool startsDesktop() const;
    /** Sets one of the lab's flags; false without a lab or after the error box. */
    bool markDone(LabMarks::Flag flag) const;
    void startDesktop();
    /** Ends the desktop and waits until the console it opened has ended and so saved its work. */
    void closeSimulation();
    void stop();
    void disconnectDesktop();
    void desktopClosed();
    void showWindow();
    vantrel::TDesktopSimServer &desktop();

    QString m_appDir;
    TSolutionDlg *m_viewer;
    const LabMarks &m_marks;
    QWidget *m_window;
    vantrel::TCloseSimDlg *m_closeSimDlg;
    vantrel::TDesktopSimServer *m_desktop = nullptr;
    QString m_labId;
    LabResource m_resource;
    bool m_running = false;
};

} // namespace labnavigator
