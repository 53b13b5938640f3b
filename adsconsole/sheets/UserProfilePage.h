#pragma once

#include "sheets/SheetPage.h"
#include "sheets/UserTextBinding.h"

#include <memory>

namespace Ui { class UserProfilePage; }

namespace adsconsole {

/**
 * The "Profile" page of the user sheet: profile path, logon script and the
 * home folder (a local path, or a drive "C:" to "Z:" connected to a network
 * path). Everything is saved on OK and Apply; nothing here enables Apply.
 */
class UserProfilePage final : public SheetPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserProfilePage)
public:
    explicit UserProfilePage(QWidget *parent = nullptr);
    ~UserProfilePage() override;

    void load(TBaseADSObject &object) override;
    void save(TBaseADSObject &object) override;

private:
    std::unique_ptr<Ui::UserProfilePage> m_ui;
    UserTextBinding m_boxes;
};

} // namespace adsconsole
