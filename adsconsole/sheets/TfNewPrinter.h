#pragma once

#include "sheets/NewObjectDialog.h"

namespace Ui { class TfNewPrinter; }

namespace adsconsole {

/**
 * "New Object - Printer": the network path of the print share, stored as
 * the printer's Location as typed (no check of its form; empty too); the
 * printer keeps its class's name and model.
 */
class TfNewPrinter final : public NewObjectDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TfNewPrinter)
public:
    explicit TfNewPrinter(QWidget *parent = nullptr);
    ~TfNewPrinter() override;

private:
    void setUp() override;
    std::unique_ptr<TBaseADSObject> makeObject() override;

    std::unique_ptr<Ui::TfNewPrinter> m_ui;
};

} // namespace adsconsole
