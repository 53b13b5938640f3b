#pragma once

#include "automation/SimLabWork.h"
#include "automation/SimWorkJudge.h"

#include <QObject>
#include <QString>

class QTimer;

namespace vantrel { class SimServerModule; }

namespace adsconsole {

class TMainForm;

/**
 * The console's lab work: the lab the desktop names keeps its own
 * directory between sittings. Opening a lab saves the one open before and
 * restores the new lab's saved directory; a lab without one starts from its
 * prepared start (LabStart) when the program folder has one, else seeded; a check judges the goals on the directory as it stands and
 * saves it a moment after the answer, and the directory is saved once more when the simulation ends
 * (the last client lets go, or the program quits). A saved file that
 * cannot be read is kept aside and the learner told once; a prepared start
 * that cannot be read is left as it is, the lab starts seeded and the
 * learner is told.
 */
class ConsoleLabWork : public QObject, public vantrel::SimLabWork, public vantrel::SimWorkJudge
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsoleLabWork)
public:
    /** How long after a check its save waits. */
    static constexpr int SaveAfterCheckMs = 200;

    ConsoleLabWork(TMainForm &form, vantrel::SimServerModule &automation);

    QString labId() const { return m_labId; }
    /** The folder of the labs' prepared starts: "labstarts" in the program folder, unless set. */
    QString startsFolder() const { return m_startsFolder; }
    void setStartsFolder(const QString &folder) { m_startsFolder = folder; }

    void OpenLab(const QString &labId, const QString &client) override;
    vantrel::GoalResults CheckWork(const vantrel::LabGoals &goals) override;
    void WorkChecked() override;

    /** Saves the open lab's directory; false with *error when it could not be written. True with no lab open. */
    bool save(QString *error = nullptr) const;

private:
    /** Puts the lab's saved work in place; false, with *seeded cleared when the directory was touched, when none was read. */
    bool restoreSaved(bool *seeded);
    /** Puts the lab's prepared start in place; the same. */
    bool restoreStart(bool *seeded);
    void tellLater(const QString &message, bool warning);

    TMainForm &m_form;
    QString m_labId;
    QString m_startsFolder;
    QTimer *m_saveAfterCheck;
};

} // namespace adsconsole
