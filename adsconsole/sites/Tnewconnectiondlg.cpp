#include "sites/Tnewconnectiondlg.h"

#include "model/TADSSiteObjects.h"
#include "pickers/TLOMAfFind.h"

namespace adsconsole {

Tnewconnectiondlg::Tnewconnectiondlg(QWidget *parent)
    : NameOnlyDialog(QStringLiteral("New Object - Connection"), parent)
{
    setObjectName(QStringLiteral("newconnectiondlg"));
}

std::unique_ptr<TBaseADSObject> Tnewconnectiondlg::makeObject() const
{
    return std::make_unique<TADSConnection>();
}

bool Tnewconnectiondlg::RunNewConnection(TLOMAfFind &finder, Directory &directory, TBaseADSObject *ntdsSettings,
                                         QWidget *parent)
{
    if (finder.exec() != QDialog::Accepted)
        return false;
    Tnewconnectiondlg dialog(parent);
    dialog.setSourceServer(finder.selectedServerName());
    return RunCreationDialog(dialog, directory, ntdsSettings);
}

} // namespace adsconsole
