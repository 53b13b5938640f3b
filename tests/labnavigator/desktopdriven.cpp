// The desktop for the end-to-end test: the real desktop program, started as
// the shipped one starts, and besides it a test-only object on the bus
// ("org.vantrel.test.DesktopDriver") through which the test opens Start-menu
// entries and presses "Vantrel Manager >>", the clicks a learner would make in
// this other process.
#include "automation/SimProgramStart.h"
#include "shell/DesktopServer.h"
#include "shell/TMainForm.h"
#include "support/MenuPath.h"

#include <QDBusConnection>
#include <QTimer>
#include <QToolButton>

namespace {

class DesktopDriver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vantrel.test.DesktopDriver")
public:
    explicit DesktopDriver(desktop::TMainForm &form)
        : m_form(form)
    {
    }

public slots:
    /** Opens the entry once this call has returned, as a click from the event loop does. */
    Q_SCRIPTABLE bool OpenStartMenuEntry(const QStringList &path)
    {
        QAction *entry = vantrel::findEntry(m_form.startMenu(), path);
        if (entry)
            QTimer::singleShot(0, entry, &QAction::trigger);
        return entry != nullptr;
    }

    Q_SCRIPTABLE void PressVantrelManager()
    {
        auto *button = m_form.findChild<QToolButton *>(QStringLiteral("VantrelManagerButton"));
        QTimer::singleShot(0, button, &QToolButton::click);
    }

private:
    desktop::TMainForm &m_form;
};

} // namespace

int main(int argc, char *argv[])
{
    std::unique_ptr<DesktopDriver> driver;
    const vantrel::SimProgramStart start(vantrel::SimClasses::desktop(), "desktop");
    return start.run(argc, argv, [&driver](vantrel::SimServerModule &automation) {
        auto server = std::make_unique<desktop::DesktopServer>(automation);
        driver = std::make_unique<DesktopDriver>(static_cast<desktop::TMainForm &>(server->mainWindow()));
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.registerObject(QStringLiteral("/DesktopDriver"), driver.get(), QDBusConnection::ExportScriptableSlots);
        bus.registerService(QStringLiteral("org.vantrel.test.DesktopDriver"));
        return server;
    });
}

#include "desktopdriven.moc"
