#pragma once

#include "sheets/SheetPage.h"

#include <memory>

namespace Ui { class SubnetLocationPage; }

namespace adsconsole {

/** "Location" of a subnet sheet: an empty "Location:" and a disabled "Browse..."; nothing is loaded or stored. */
class SubnetLocationPage final : public SheetPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SubnetLocationPage)
public:
    explicit SubnetLocationPage(QWidget *parent = nullptr);
    ~SubnetLocationPage() override;

    void load(TBaseADSObject &) override {}
    void save(TBaseADSObject &) override {}

private:
    std::unique_ptr<Ui::SubnetLocationPage> m_ui;
};

} // namespace adsconsole
