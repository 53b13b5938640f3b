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
     * The lab the learner works on: every tool that keeps lab work is told
     * it when it opens, and an open one at once. Throws SimError when an
     * open tool refuses it.
     */
    void setLab(const QString &labId);
    QString labId() const { return m_labId; }

    /** The message for a tool that this edition does not have. */
    static QString fullVersionMessage();

private:
    /** Tells a connected tool that keeps lab work the lab, when there is one. */
    void tellLab(vantrel::SimClient &tool) const;

    QWidget *m_window;
    QString m_labId;
    std::vector<vantrel::SimClient *> m_clients;
};

} // namespace desktop
