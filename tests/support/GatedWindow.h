#pragma once

#include "automation/SimCloseGate.h"

#include <QCloseEvent>
#include <QMainWindow>

namespace vantrel {

/** A main window that routes its close attempts through a close gate, as the programs' windows do. */
class GatedWindow : public QMainWindow
{
public:
    GatedWindow() { resize(300, 200); }

    void setGate(SimCloseGate *gate) { m_gate = gate; }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (m_gate && !m_gate->allowClose()) {
            event->ignore();
            return;
        }
        QMainWindow::closeEvent(event);
    }

private:
    SimCloseGate *m_gate = nullptr;
};

} // namespace vantrel
