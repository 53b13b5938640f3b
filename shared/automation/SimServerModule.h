#pragma once

#include "automation/SimClasses.h"
#include "automation/SimStartMode.h"

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QDBusServiceWatcher;
class QWidget;

namespace vantrel {

class SimClassObject;
class TCloseSimDlg;
class TSimServer;

/** What a close attempt of the main window does while a client holds the program. */
enum class SimCloseHook {
    RefuseOnly,        ///< `desktop`: the window stays, nothing else happens
    RemindThenSimClose ///< the tools: the window stays; ask "Close Simulation?" when on, then raise `SimClose`
};

/**
 * The automation side of one server program: offers its class on the bus,
 * makes a `TSimServer` for every client creation in this one process, keeps
 * the close hooks of the newest live object on the main window, releases
 * the objects of a client that leaves the bus, and ends a program started
 * for a client once its last object is gone and the current call returned.
 */
class SimServerModule : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimServerModule)
public:
    SimServerModule(const SimClassInfo &classInfo, SimStartMode mode,
                    const QDBusConnection &bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);
    ~SimServerModule() override;

    const SimClassInfo &classInfo() const { return m_class; }
    SimStartMode startMode() const { return m_mode; }
    QDBusConnection bus() const { return m_bus; }

    /**
     * The main window whose close attempts the objects' hooks decide. With
     * RemindThenSimClose the reminder is the program's `TCloseSimDlg`, made
     * once at start (the module makes one when none is given). The window
     * routes every close attempt through allowClose().
     */
    void guardMainWindow(QWidget *window, SimCloseHook hook, TCloseSimDlg *reminder = nullptr);
    /**
     * A close attempt of the main window: true when it may close (no object
     * holds the program). Otherwise the close is refused and the newest
     * object's hook runs.
     */
    bool allowClose();
    /** What `BringToFront` does in this program. */
    void setBringToFront(std::function<void()> bringToFront) { m_bringToFront = std::move(bringToFront); }

    /**
     * Offers the class on the bus: the class object at "/" first, then the
     * name. Returns false, saying why in error, when either step fails.
     */
    bool publish(QString *error = nullptr);
    /**
     * Publishes once the guarded main window has painted (or after a second
     * if it never does), so a client's Connect returns to a painted window.
     */
    void publishAfterFirstPaint();
    bool isPublished() const { return m_published; }

    const QList<TSimServer *> &objects() const { return m_objects; }
    /** The object whose hooks are in force: the newest one still alive, or nullptr. */
    TSimServer *hookOwner() const;
    /** Raises `ShowExercise` through the hook owner; false when there is none. */
    bool raiseShowExercise();

signals:
    void objectsChanged();
    /** The class is offered on the bus. */
    void published();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SimClassObject;
    friend class TSimServer;

    TSimServer *createObject(const QString &creator, QString *error);
    void releaseObject(TSimServer *object);
    void bringToFront();
    void beginEvent() { ++m_eventDepth; }
    void endEvent();
    void runCloseHook();
    void clientVanished(const QString &name);
    void quitWhenIdle();

    const SimClassInfo &m_class;
    SimStartMode m_mode;
    QDBusConnection m_bus;
    SimClassObject *m_classObject;
    QDBusServiceWatcher *m_clientWatcher;
    QList<TSimServer *> m_objects;
    int m_nextObjectNumber = 1;
    bool m_published = false;
    bool m_waitingForPaint = false;

    QPointer<QWidget> m_window;
    SimCloseHook m_hook = SimCloseHook::RefuseOnly;
    QPointer<TCloseSimDlg> m_reminder;
    bool m_inCloseHook = false;
    std::function<void()> m_bringToFront;

    int m_eventDepth = 0;
    bool m_quitPending = false;
};

} // namespace vantrel
