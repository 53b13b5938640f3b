#pragma once

#include <QObject>
#include <QString>

#include <vector>

class QWidget;
namespace vantrel { class SimClient; }

namespace desktop {

/**
 * The desktop's 26 tool clients, one per tool simulation, none connected
 * at start. Opening a tool connects its client; while it is connected
 * another opening does nothing. `SimClose` from a tool disconnects it.
 */
class DesktopTools : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopTools)
public:
    /** Messages go to window. */
    explicit DesktopTools(QWidget *window);

    /** The client of that class, or nullptr. */
    vantrel::SimClient *client(const QString &clientClass) const;

    /**
     * Opens the tool. A tool that is not installed shows the full-version
     * message; any other failure is thrown to the default error report.
     */
    void open(const QString &clientClass);
    /** Opens the tool; any failure is ignored without a message. */
    void openQuietly(const QString &clientClass);

    /**
     * The lab the learner works on, named by the lab window at reader (its
     * unique bus name): every tool that keeps lab work is told it when it
     * opens, and an open one at once, and a tool that judges the work lets
     * the lab window check it. Throws SimError when an open tool refuses.
     */
    void setLab(const QString &labId, const QString &reader);
    QString labId() const { return m_labId; }
    /** Has every open tool that keeps lab work drop the lab's saved work and start it afresh. */
    void resetLab(const QString &labId);

    /** The message for a tool that this edition does not have. */
    static QString fullVersionMessage();

private:
    /** Tells a connected tool that keeps lab work the lab, and who may read it, when there is one. */
    void tellLab(vantrel::SimClient &tool) const;

    QWidget *m_window;
    QString m_labId;
    QString m_reader;
    std::vector<vantrel::SimClient *> m_clients;
};

} // namespace desktop
