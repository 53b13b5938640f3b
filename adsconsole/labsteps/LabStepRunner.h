#pragma once

#include "labsteps/LabStepScript.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

namespace adsconsole {

class TMainForm;

/**
 * Performs a lab's step script on a running console the way a learner would:
 * through its tree, menus, dialogs and message boxes, one step per turn of the
 * event loop, so that a step can open a modal window and the next step works
 * inside it. A step whose window or control is not there yet is tried again
 * until patience runs out.
 */
class LabStepRunner final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LabStepRunner)
public:
    explicit LabStepRunner(TMainForm &form, QObject *parent = nullptr);

    /** Starts the script; returns at once. finished() tells the outcome. */
    void start(const LabStepScript &script);
    bool isRunning() const { return m_running; }
    /** Time left between two steps, so that a viewer can follow them. */
    void setPause(int milliseconds) { m_pauseMs = milliseconds; }
    /** How long a step waits for its window or control. */
    void setPatience(int milliseconds) { m_patienceMs = milliseconds; }

signals:
    /** A step is about to act at globalPos (the centre of what it acts on), or shows its caption. */
    void stepStarting(const adsconsole::LabStep &step, QPoint globalPos);
    /** The script ended: failure is empty when every step was done. */
    void finished(const QString &failure);

private:
    enum class Outcome { Ready, NotYet, Failed };
    /** What a step found: whether it can act, where, and the act itself. */
    struct Found
    {
        Outcome outcome = Outcome::NotYet;
        QString why;
        QPoint point;
        std::function<void()> act;
    };
    using Finder = Found (LabStepRunner::*)(const LabStep &);
    /** What finds a verb's work, and whether it acts on the console itself rather than a dialog. */
    struct Verb
    {
        Finder find;
        bool onConsole;
    };

    void attemptCurrent();
    void finish(const QString &failure);
    static Verb verbFor(LabVerb verb);
    static Found notYet(const QString &why);
    static Found failed(const QString &why);
    static Found ready(QPoint point, std::function<void()> act);

    Found say(const LabStep &step);
    Found select(const LabStep &step);
    Found pick(const LabStep &step);
    Found action(const LabStep &step);
    Found menu(const LabStep &step);
    Found window(const LabStep &step);
    Found type(const LabStep &step);
    Found row(const LabStep &step);
    Found check(const LabStep &step);
    Found tab(const LabStep &step);
    Found click(const LabStep &step);
    Found answer(const LabStep &step);
    Found rename(const LabStep &step);

    /** The window steps act in: the active modal window, else the console. */
    QWidget *scope() const;
    QWidget *control(const LabStep &step) const;

    TMainForm &m_form;
    QList<LabStep> m_steps;
    qsizetype m_next = 0;
    bool m_running = false;
    int m_pauseMs = 0;
    int m_patienceMs = 5000;
    QElapsedTimer m_waited;
};

} // namespace adsconsole
