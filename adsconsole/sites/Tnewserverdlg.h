#pragma once

#include "sites/NameOnlyDialog.h"

namespace adsconsole {

/**
 * The new-server dialog, titled "New Object - Server", made for
 * one use: OK creates a TADSServer with the typed name, without children
 * (no "NTDS Settings"), in the "Servers" container.
 */
class Tnewserverdlg : public NameOnlyDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tnewserverdlg)
public:
    explicit Tnewserverdlg(QWidget *parent = nullptr);

protected:
    std::unique_ptr<TBaseADSObject> makeObject() const override;
};

} // namespace adsconsole
