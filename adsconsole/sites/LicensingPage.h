#pragma once

#include "model/TADSSiteObjects.h"
#include "sheets/BoundPage.h"

#include <memory>

namespace Ui { class LicensingPage; }

namespace adsconsole {

class TSelectComp;

/**
 * "Licensing Settings" of a licensing site settings sheet. "Change..."
 * shows the console's Select Computer picker over the computers; on its OK
 * "Computer:" takes the picker's name text and "Domain:" the name of the
 * domain that holds the computer chosen in its list (empty when no row is
 * chosen there, as no computer is then known). OK stores Description and
 * the two boxes.
 */
class LicensingPage final : public BoundPage<TADSSiteLicense>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LicensingPage)
public:
    explicit LicensingPage(TSelectComp &picker, QWidget *parent = nullptr);
    ~LicensingPage() override;

private:
    void loaded(TADSSiteLicense &settings) override;
    void saving(TADSSiteLicense &settings) override;
    void changeComputer();

    std::unique_ptr<Ui::LicensingPage> m_ui;
    TSelectComp &m_picker;
};

} // namespace adsconsole
