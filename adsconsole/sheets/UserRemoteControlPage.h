#pragma once

#include "sheets/SheetPage.h"

#include <memory>

namespace Ui { class UserRemoteControlPage; }

namespace adsconsole {

/**
 * The "Remote control" page of the user sheet: remote control on or off,
 * which enables the permission box and the level of control. Every check
 * and choice emits changed().
 */
class UserRemoteControlPage final : public SheetPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserRemoteControlPage)
public:
    explicit UserRemoteControlPage(QWidget *parent = nullptr);
    ~UserRemoteControlPage() override;

    void load(TBaseADSObject &object) override;
    void save(TBaseADSObject &object) override;

private:
    void followRemoteControl();

    std::unique_ptr<Ui::UserRemoteControlPage> m_ui;
};

} // namespace adsconsole
