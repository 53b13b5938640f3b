#include "sites/Tnewconnectiondlg.h"

#include "model/Directory.h"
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
    auto connection = std::make_unique<TADSConnection>();
    connection->ReplicateFrom = m_sourceServer;
    return connection;
}

bool Tnewconnectiondlg::RunNewConnection(TLOMAfFind &finder, Directory &directory, TBaseADSObject *ntdsSettings,
                                         QWidget *parent)
{
    finder.listDomainControllers(directory.Root(), ntdsSettings->Parent);
    if (finder.exec() != QDialog::Accepted)
        return false;
    Tnewconnectiondlg dialog(parent);
    dialog.setSourceServer(finder.selectedServerName());
    return RunCreationDialog(dialog, directory, ntdsSettings);
}

} // namespace adsconsole
