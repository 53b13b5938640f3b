#pragma once

#include "model/TADSSubnet.h"
#include "widgets/CreationDialog.h"

namespace Ui {
class Tnewsubnetdlg;
}

namespace adsconsole {

/**
 * "New Object - Subnet". The console makes it once at start and
 * reuses it: the typed address and mask stay, the site list is refilled at
 * every prepare(). OK creates a TADSSubnet for the selected site.
 *
 * The subnet's name and the "Name:" preview are computed from address and
 * mask in the form network/bits-masked (10.14.209.14 with 255.255.240.0 is
 * 10.14.208.0/20); OK refuses a mask that is not a run of ones followed by
 * zeros with an error and the focus on the mask.
 */
class Tnewsubnetdlg : public CreationDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tnewsubnetdlg)
public:
    explicit Tnewsubnetdlg(QWidget *parent = nullptr);
    ~Tnewsubnetdlg() override;

    /** The text of the "Name:" preview. */
    QString namePreview() const;

protected:
    void prepared() override;
    TBaseADSObject *createObject() override;

private:
    void updatePreview();

    std::unique_ptr<Ui::Tnewsubnetdlg> m_ui;
};

} // namespace adsconsole
