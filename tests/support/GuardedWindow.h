#pragma once

#include "automation/SimServerModule.h"

#include <QCloseEvent>
#include <QMainWindow>

namespace vantrel {

/** A main window that routes its close attempts through the module, as the programs' windows do. */
class GuardedWindow : public QMainWindow
{
public:
    explicit GuardedWindow(SimServerModule &module) : m_module(module) { resize(300, 200); }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (!m_module.allowClose()) {
            event->ignore();
            return;
        }
        QMainWindow::closeEvent(event);
    }

private:
    SimServerModule &m_module;
};

} // namespace vantrel
