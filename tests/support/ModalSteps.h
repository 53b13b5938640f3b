#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <vector>

namespace vantrel {

/**
 * Waits until a visible modal window of type Dialog is active and runs act
 * on it. When none comes within five seconds, or a check inside act fails,
 * the open modal window is closed, so a failing test ends instead of
 * waiting for the CTest limit. False when no such window came.
 */
template<class Dialog>
bool actOnModal(const std::function<void(Dialog *)> &act)
{
    const auto active = [] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible() ? dialog : nullptr;
    };
    if (!QTest::qWaitFor([&] { return active() != nullptr; }, 5000)) {
        if (QWidget *open = QApplication::activeModalWidget())
            open->close();
        return false;
    }
    QPointer<Dialog> dialog = active();
    act(dialog);
    if (QTest::currentTestFailed() && dialog && dialog->isVisible())
        dialog->close();
    return true;
}

/**
 * Runs act on the next modal window as soon as it is open; act must close
 * it. Call it before the command that opens the window. The test fails at
 * once when no modal window comes.
 */
inline void onNextModal(std::function<void(QWidget *)> act)
{
    QTimer::singleShot(0, qApp, [act = std::move(act)] {
        if (!actOnModal<QWidget>(act))
            QTest::qFail("An expected modal window did not come", __FILE__, __LINE__);
    });
}

/** Delivers the events already queued, for checks that something did not happen. */
inline void deliverQueuedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

/**
 * Answers the modal dialogs that an action opens, one step per dialog, in
 * order. Each step waits (on a condition, never a fixed sleep) until a
 * visible modal dialog of its type is active and then acts on it from inside
 * that dialog's event loop. A step whose dialog does not come fails the test
 * and closes whatever modal dialog is open, so a test never hangs. A step
 * arms the next one when it returns, so its action must close its dialog
 * rather than open a further modal one from inside it.
 *
 *     ModalSteps steps;
 *     steps.then<TInvalidName>([](TInvalidName *d) { ... });
 *     steps.start();
 *     QTest::mouseClick(button, Qt::LeftButton);
 *     QVERIFY(steps.allDone());
 */
class ModalSteps : public QObject
{
public:
    template<class Dialog>
    ModalSteps &then(std::function<void(Dialog *)> act)
    {
        m_steps.push_back([act] { return actOnModal<Dialog>(act); });
        return *this;
    }

    /** Arms the first step; the following ones are armed as each step ends. */
    void start() { arm(); }
    bool allDone() const { return m_done == m_steps.size(); }
    std::size_t done() const { return m_done; }

private:
    void arm()
    {
        if (m_done >= m_steps.size())
            return;
        QTimer::singleShot(0, this, [this] {
            if (!m_steps[m_done]()) {
                QTest::qFail("An expected modal dialog did not come", __FILE__, __LINE__);
                return;
            }
            ++m_done;
            arm();
        });
    }

    std::vector<std::function<bool()>> m_steps;
    std::size_t m_done = 0;
};

} // namespace vantrel
