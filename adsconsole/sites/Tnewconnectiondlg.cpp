#include "Tnewconnectiondlg.h"

#include "TADSSiteObjects.h"
#include "TLOMAfFind.h"

Tnewconnectiondlg::Tnewconnectiondlg(QWidget *parent)
    : TNameOnlyDialog(QStringLiteral("New Object - Connection"), parent)
{
    setObjectName(QStringLiteral("Tnewconnectiondlg"));
}

std::unique_ptr<TBaseADSObject> Tnewconnectiondlg::makeObject() const
{
    return std::make_unique<TADSConnection>();
}

bool Tnewconnectiondlg::RunNewConnection(TLOMAfFind &finder, TDirectory &directory, TBaseADSObject *ntdsSettings,
                                         QWidget *parent)
{
    if (finder.exec() != QDialog::Accepted)
        return false;
    Tnewconnectiondlg dialog(parent);
    dialog.setSourceServer(finder.selectedServerName());
    return RunCreationDialog(dialog, directory, ntdsSettings);
}
