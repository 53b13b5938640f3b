#include "pickers/TSelectComp.h"

#include "model/TBaseADSObject.h"
#include "ui_TSelectUserB.h"

#include <QPushButton>

namespace adsconsole {

TSelectComp::TSelectComp(QWidget *parent)
    : TSelectUserB(parent)
{
    setObjectName(QStringLiteral("SelectComp"));
    setWindowTitle(QStringLiteral("Select Computer"));
}

QString TSelectComp::nameText() const
{
    return m_ui->edName->text();
}

void TSelectComp::selectionChanged(TBaseADSObject *object)
{
    // A cleared selection keeps the name box and "OK" as they are.
    if (!object)
        return;
    m_ui->edName->setText(object->Name);
    m_ok->setEnabled(true);
}

void TSelectComp::okPressed()
{
    if (!m_ui->edName->text().isEmpty())
        accept();
}

} // namespace adsconsole
