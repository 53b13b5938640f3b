#pragma once

#include <QObject>
#include <QStringList>

class QProcess;

namespace labnavigator {

/**
 * Registers the simulation programs of a sims folder as automation servers:
 * every executable file there is started with "/regserver" in that folder,
 * one after another without waiting, and the outcome of each is collected.
 * A program that does not start, crashes, ends with an error or is still
 * running after TimeLimitMs has failed.
 */
class SimsRegistration : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimsRegistration)
public:
    static constexpr int TimeLimitMs = 15000;

    explicit SimsRegistration(QString simsFolder, QObject *parent = nullptr);

    /** The programs to register: the folder's executable files, by name. */
    QStringList programs() const;
    /** Starts them all; started(i) after each start, then finished() once every one is done. */
    void start();

signals:
    void started(int index);
    /** The file names of the programs that failed; empty when all were registered. */
    void finished(const QStringList &failed);

private:
    void programDone(QProcess *process, bool registered);

    QString m_folder;
    QStringList m_failed;
    int m_pending = 0;
};

} // namespace labnavigator
