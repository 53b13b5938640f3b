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
        m_steps.push_back([act] {
            const bool came = QTest::qWaitFor([] {
                auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
                return dialog && dialog->isVisible();
            }, 5000);
            if (!came) {
                if (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    open->reject();
                return false;
            }
            QPointer<Dialog> dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            act(dialog);
            // A failed check inside the step must not leave its dialog waiting for ever.
            if (QTest::currentTestFailed() && dialog && dialog->isVisible())
                dialog->reject();
            return true;
        });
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
