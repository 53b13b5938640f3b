#pragma once

#include "automation/SimCloseGuard.h"

#include <QCloseEvent>
#include <QMainWindow>

namespace vantrel {

/** A main window that routes its close attempts through a close guard, as the programs' windows do. */
class GuardedWindow : public QMainWindow
{
public:
    GuardedWindow() { resize(300, 200); }

    void setGuard(SimCloseGuard *guard) { m_guard = guard; }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (m_guard && !m_guard->allowClose()) {
            event->ignore();
            return;
        }
        QMainWindow::closeEvent(event);
    }

private:
    SimCloseGuard *m_guard = nullptr;
};

} // namespace vantrel
