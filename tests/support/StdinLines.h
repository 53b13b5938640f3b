#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace vantrel {

/** The lines arriving on standard input, one signal each, for the helper programs. */
class StdinLines : public QObject
{
    Q_OBJECT
public:
    explicit StdinLines(QObject *parent = nullptr);

signals:
    void line(const QString &text);

private:
    void readAvailable();

    QSocketNotifier *m_notifier;
    QByteArray m_buffer;
};

/** Writes one line to standard output at once: how the helper programs report to their test. */
void SayLine(const QString &line);

} // namespace vantrel
