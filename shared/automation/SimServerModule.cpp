#include "automation/SimServerModule.h"

#include "automation/SimClassObject.h"
#include "automation/TCloseSimDlg.h"
#include "automation/TSimServer.h"

#include <QEvent>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace vantrel {

namespace {
// A main window that is never painted (started hidden) is offered after this time all the same.
constexpr int PaintWaitMs = 1000;
} // namespace

SimServerModule::SimServerModule(const SimClassInfo &classInfo, SimStartMode mode, const QDBusConnection &bus,
                                 QObject *parent)
    : QObject(parent)
    , m_class(classInfo)
    , m_mode(mode)
    , m_bus(bus)
    , m_classObject(new SimClassObject(*this))
    , m_clientWatcher(new QDBusServiceWatcher(QString(), bus, QDBusServiceWatcher::WatchForUnregistration, this))
{
    connect(m_clientWatcher, &QDBusServiceWatcher::serviceUnregistered, this, &SimServerModule::clientVanished);
}

SimServerModule::~SimServerModule()
{
    if (m_window)
        m_window->removeEventFilter(this);
    for (TSimServer *object : std::as_const(m_objects))
        m_bus.unregisterObject(object->path());
    if (m_published) {
        m_bus.unregisterService(m_class.busName());
        m_bus.unregisterObject(QStringLiteral("/"));
    }
}

void SimServerModule::guardMainWindow(QWidget *window, SimCloseHook hook, TCloseSimDlg *reminder)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_hook = hook;
    m_reminder = reminder;
    if (hook == SimCloseHook::RemindThenSimClose && !m_reminder)
        m_reminder = new TCloseSimDlg(TCloseSimDlg::Form::Simulation, window);
    window->installEventFilter(this);
}

bool SimServerModule::publish(QString *error)
{
    if (m_published)
        return true;
    if (!m_bus.isConnected()) {
        if (error)
            *error = QStringLiteral("There is no session bus.");
        return false;
    }
    if (!m_bus.registerObject(QStringLiteral("/"), m_classObject, QDBusConnection::ExportAdaptors)) {
        if (error)
            *error = QStringLiteral("The class object could not be offered on the bus.");
        return false;
    }
    if (!m_bus.registerService(m_class.busName())) {
        if (error)
            *error = QStringLiteral("The name %1 is taken or refused: %2").arg(m_class.busName(), m_bus.lastError().message());
        m_bus.unregisterObject(QStringLiteral("/"));
        return false;
    }
    m_published = true;
    emit published();
    return true;
}

void SimServerModule::publishAfterFirstPaint()
{
    if (!m_window || m_published) {
        publish();
        return;
    }
    m_waitingForPaint = true;
    QTimer::singleShot(PaintWaitMs, this, [this] {
        m_waitingForPaint = false;
        publish();
    });
}

TSimServer *SimServerModule::hookOwner() const
{
    return m_objects.isEmpty() ? nullptr : m_objects.last();
}

bool SimServerModule::raiseShowExercise()
{
    TSimServer *owner = hookOwner();
    return owner && owner->raiseEvent(SimClasses::ShowExerciseId);
}

TSimServer *SimServerModule::createObject(const QString &creator, QString *error)
{
    // Watch before asking, so a creator that leaves in between is noticed either way.
    m_clientWatcher->addWatchedService(creator);
    if (!m_bus.interface()->isServiceRegistered(creator).value()) {
        *error = QStringLiteral("The creating client has left the bus.");
        return nullptr;
    }
    auto *object = new TSimServer(*this, creator, m_nextObjectNumber++);
    if (!m_bus.registerObject(object->path(), object, QDBusConnection::ExportAdaptors)) {
        *error = QStringLiteral("The object could not be offered on the bus.");
        delete object;
        return nullptr;
    }
    m_objects.append(object);
    emit objectsChanged();
    return object;
}

void SimServerModule::releaseObject(TSimServer *object)
{
    if (!m_objects.removeOne(object))
        return;
    m_bus.unregisterObject(object->path());
    object->clearSink();
    const QString creator = object->creator();
    if (std::none_of(m_objects.cbegin(), m_objects.cend(), [&](TSimServer *o) { return o->creator() == creator; }))
        m_clientWatcher->removeWatchedService(creator);
    // Deleted later: the release may arrive while this object is raising an event.
    object->deleteLater();
    emit objectsChanged();
    if (m_objects.isEmpty() && m_mode == SimStartMode::Automation)
        quitWhenIdle();
}

void SimServerModule::clientVanished(const QString &name)
{
    const QList<TSimServer *> objects = m_objects;
    for (TSimServer *object : objects) {
        if (object->creator() == name)
            releaseObject(object);
    }
}

void SimServerModule::bringToFront()
{
    if (m_bringToFront)
        m_bringToFront();
}

void SimServerModule::endEvent()
{
    if (--m_eventDepth == 0 && m_quitPending) {
        m_quitPending = false;
        quitWhenIdle();
    }
}

void SimServerModule::quitWhenIdle()
{
    // Quit after the current call (and any event being raised) has returned.
    if (m_eventDepth > 0) {
        m_quitPending = true;
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

bool SimServerModule::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint && m_waitingForPaint) {
        m_waitingForPaint = false;
        // Queued, so the name is taken once this paint has reached the screen.
        QMetaObject::invokeMethod(this, [this] { publish(); }, Qt::QueuedConnection);
    }
    return false;
}

bool SimServerModule::allowClose()
{
    if (!hookOwner())
        return true;
    // The window stays open in every case while a client holds the program;
    // an attempt while the hook is still at work does nothing more.
    if (!m_inCloseHook) {
        m_inCloseHook = true;
        runCloseHook();
        m_inCloseHook = false;
    }
    return false;
}

void SimServerModule::runCloseHook()
{
    QPointer<TSimServer> owner = hookOwner();
    if (m_hook == SimCloseHook::RefuseOnly || !owner)
        return;
    if (TCloseSimDlg::reminderOn()) {
        if (m_reminder->ask() == TCloseSimDlg::Answer::No)
            return;
        // Released while the question was up: its hook went with it.
        if (!owner)
            return;
    }
    owner->raiseEvent(SimClasses::SimCloseId);
}

} // namespace vantrel
