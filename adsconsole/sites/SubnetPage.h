#pragma once

#include "sheets/SheetPage.h"

#include <memory>

namespace Ui { class SubnetPage; }

namespace adsconsole {

class TADSSite;
class TADSSubnet;

/**
 * "Subnet" of a subnet sheet: "Site:", the address and the mask.
 *
 * "Site:" lists first the subnet's own site (empty when it has none), then
 * every site of the directory in tree order, the subnet's site selected
 * there (or the first entry, when its site is no longer in the tree). OK
 * moves the subnet to the chosen site; the first entry keeps the site it
 * has. A typed name is matched against the sites ignoring case, and a name
 * no site has keeps the subnet's site.
 *
 * OK also stores the address and mask as typed. The subnet keeps its name,
 * made from the address it was created with; while the typed address and
 * mask would name it otherwise, the page says so.
 */
class SubnetPage final : public SheetPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubnetPage)
public:
    explicit SubnetPage(QWidget *parent = nullptr);
    ~SubnetPage() override;

    void load(TBaseADSObject &object) override;
    void save(TBaseADSObject &object) override;

private:
    /** The site the "Site:" box stands for now. */
    TADSSite *chosenSite(const TADSSubnet &subnet) const;
    void showWhetherNameIsKept();

    std::unique_ptr<Ui::SubnetPage> m_ui;
    QString m_name;
};

} // namespace adsconsole
