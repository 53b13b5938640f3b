/*
 * Creates a printer from one path box. setUp() focuses the box, and makeObject() copies its text
 * into Location and marks the new printer modifiable.
 */
#include "sheets/TfNewPrinter.h"

#include "ui_TfNewPrinter.h"

#include "model/TADSPrinter.h"

namespace adsconsole {

TfNewPrinter::TfNewPrinter(QWidget *parent)
    : NewObjectDialog(QStringLiteral("New Object - Printer"), parent)
    , m_ui(std::make_unique<Ui::TfNewPrinter>())
{
    setObjectName(QStringLiteral("fNewPrinter"));
    m_ui->setupUi(body());
}

TfNewPrinter::~TfNewPrinter() = default;

void TfNewPrinter::setUp()
{
    m_ui->edPath->setFocus();
}

std::unique_ptr<TBaseADSObject> TfNewPrinter::makeObject()
{
    auto printer = std::make_unique<TADSPrinter>();
    printer->Location = m_ui->edPath->text();
    printer->CanModify = true;
    return printer;
}

} // namespace adsconsole
