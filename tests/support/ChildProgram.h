#pragma once

#include <QProcess>
#include <QStringList>

namespace vantrel {

/**
 * A helper program the test runs, speaking in lines: commands go to its
 * standard input, reports come from its standard output. Destroying it
 * ends the program.
 */
class ChildProgram : public QProcess
{
    Q_OBJECT
public:
    explicit ChildProgram(QObject *parent = nullptr);
    ~ChildProgram() override;

    /** Starts the program with the private bus's environment; false when it does not start. */
    bool launch(const QString &program, const QStringList &arguments);
    void send(const QString &command);
    /** Waits (bounded) for a report line that starts with prefix; returns the line or an empty string. */
    QString waitForLine(const QString &prefix, int timeoutMs = 10000);
    /** Waits (bounded) for the program to end, however early it ended; false when it still runs. */
    bool waitForEnd(int timeoutMs = 10000);
    /** Every report line so far. */
    QStringList lines();
    /** How many report lines start with prefix. */
    int count(const QString &prefix);

private:
    void collect();

    QStringList m_lines;
    QByteArray m_buffer;
};

} // namespace vantrel
