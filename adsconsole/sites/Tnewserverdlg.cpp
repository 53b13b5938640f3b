#include "sites/Tnewserverdlg.h"

#include "model/TADSGenericContainer.h"

namespace adsconsole {

Tnewserverdlg::Tnewserverdlg(QWidget *parent)
    : NameOnlyDialog(QStringLiteral("New Object - Server"), parent)
{
    setObjectName(QStringLiteral("newserverdlg"));
}

std::unique_ptr<TBaseADSObject> Tnewserverdlg::makeObject() const
{
    return std::make_unique<TADSServer>();
}

} // namespace adsconsole
