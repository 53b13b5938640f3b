#include "support/ChildProgram.h"

#include "support/PrivateBus.h"

#include <QTest>

namespace vantrel {

ChildProgram::ChildProgram(QObject *parent)
    : QProcess(parent)
{
    setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(this, &QProcess::readyReadStandardOutput, this, &ChildProgram::collect);
}

ChildProgram::~ChildProgram()
{
    if (state() != QProcess::NotRunning) {
        kill();
        waitForFinished(5000);
    }
}

bool ChildProgram::launch(const QString &program, const QStringList &arguments)
{
    setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    start(program, arguments);
    return waitForStarted(10000);
}

void ChildProgram::send(const QString &command)
{
    write((command + u'\n').toUtf8());
}

void ChildProgram::collect()
{
    // Take in what the program has written so far, without waiting for the event loop.
    while (state() == QProcess::Running && waitForReadyRead(0)) {
    }
    m_buffer += readAllStandardOutput();
    qsizetype end;
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        m_lines.append(QString::fromUtf8(m_buffer.left(end)));
        m_buffer.remove(0, end + 1);
    }
}

bool ChildProgram::waitForEnd(int timeoutMs)
{
    // Waiting for a line runs the event loop, which may already have seen the end.
    return state() == QProcess::NotRunning || waitForFinished(timeoutMs);
}

QStringList ChildProgram::lines()
{
    collect();
    return m_lines;
}

int ChildProgram::count(const QString &prefix)
{
    collect();
    return static_cast<int>(std::count_if(m_lines.cbegin(), m_lines.cend(),
                                          [&](const QString &line) { return line.startsWith(prefix); }));
}

QString ChildProgram::waitForLine(const QString &prefix, int timeoutMs)
{
    QString found;
    const bool seen = QTest::qWaitFor([&] {
        collect();
        for (const QString &line : std::as_const(m_lines)) {
            if (line.startsWith(prefix)) {
                found = line;
                return true;
            }
        }
        return false;
    }, timeoutMs);
    return seen ? found : QString();
}

} // namespace vantrel
