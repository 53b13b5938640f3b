/*
 * Runs every executable in the sims folder with /regserver, all at once, and counts them down.
 * start sets m_pending to the number of programs, and the end or start failure of each one goes
 * through programDone. The last one to report emits finished with the failed names.
 */
#include "startup/SimsRegistration.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace labnavigator {

SimsRegistration::SimsRegistration(QString simsFolder, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(simsFolder))
{
}

QStringList SimsRegistration::programs() const
{
    // Programs here have no suffix: every executable file is one.
    return QDir(m_folder).entryList(QDir::Files | QDir::Executable, QDir::Name);
}

void SimsRegistration::start()
{
    const QStringList names = programs();
    // Set before any start, because a start failure may report before the loop ends and must not
    // bring the count to zero early.
    m_pending = int(names.size());
    if (names.isEmpty()) {
        // Deferred, so finished reaches connections made after start returns.
        QTimer::singleShot(0, this, [this] { emit finished({}); });
        return;
    }
    for (int index = 0; index < names.size(); ++index) {
        auto *process = new QProcess(this);
        process->setObjectName(names[index]);
        process->setWorkingDirectory(m_folder);
        process->setProgram(QDir(m_folder).filePath(names[index]));
        process->setArguments({QStringLiteral("/regserver")});
        process->setStandardOutputFile(QProcess::nullDevice());
        connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
            programDone(process, status == QProcess::NormalExit && exitCode == 0);
        });
        // Only FailedToStart is counted here: a crash or a kill also ends in finished with
        // CrashExit, which already counts it once.
        connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                programDone(process, false);
        });
        // A program that hangs must not hold the start-up: it is ended and counts as failed.
        QTimer::singleShot(TimeLimitMs, process, [process] { process->kill(); });
        process->start();
        emit started(index);
    }
}

void SimsRegistration::programDone(QProcess *process, bool registered)
{
    if (!registered)
        m_failed.append(process->objectName());
    // deleteLater rather than delete, because this runs inside the process's own signal.
    process->deleteLater();
    if (--m_pending == 0)
        emit finished(m_failed);
}

} // namespace labnavigator
