#include "Tnewserverdlg.h"

#include "TADSGenericContainer.h"

Tnewserverdlg::Tnewserverdlg(QWidget *parent)
    : TNameOnlyDialog(QStringLiteral("New Object - Server"), parent)
{
    setObjectName(QStringLiteral("Tnewserverdlg"));
}

std::unique_ptr<TBaseADSObject> Tnewserverdlg::makeObject() const
{
    return std::make_unique<TADSServer>();
}
