#pragma once

#include "sites/NameOnlyDialog.h"

namespace adsconsole {

class TLOMAfFind;

/**
 * "New Object - Connection", made for one use: OK creates a
 * TADSConnection with the typed name in the "NTDS Settings" object. The
 * command first asks the finder for a source server (RunNewConnection),
 * which the new connection keeps as the server it replicates from.
 */
class Tnewconnectiondlg : public NameOnlyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tnewconnectiondlg)
public:
    explicit Tnewconnectiondlg(QWidget *parent = nullptr);

    /** The server chosen in the finder ("Server Name" of its selected row). */
    void setSourceServer(const QString &serverName) { m_sourceServer = serverName; }
    QString sourceServer() const { return m_sourceServer; }

    /**
     * The New Connection command: shows the finder modally, listing the
     * domain controllers other than the one that holds ntdsSettings, and stops when it
     * is cancelled; else shows a new-connection dialog for the NTDS Settings
     * object with the finder's server as source. True when a connection was
     * created.
     */
    static bool RunNewConnection(TLOMAfFind &finder, Directory &directory, TBaseADSObject *ntdsSettings,
                                 QWidget *parent);

protected:
    std::unique_ptr<TBaseADSObject> makeObject() const override;

private:
    QString m_sourceServer;
};

} // namespace adsconsole
