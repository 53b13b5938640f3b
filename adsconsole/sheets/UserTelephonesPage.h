#pragma once

#include "sheets/SheetPage.h"
#include "sheets/UserTextBinding.h"

#include <memory>

namespace Ui { class UserTelephonesPage; }

namespace adsconsole {

/** The "Telephones" page of the user and contact sheet: five numbers and the comments; typing emits changed(). */
class UserTelephonesPage final : public SheetPage
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserTelephonesPage)
public:
    explicit UserTelephonesPage(QWidget *parent = nullptr);
    ~UserTelephonesPage() override;

    void load(TBaseADSObject &object) override;
    void save(TBaseADSObject &object) override;

private:
    std::unique_ptr<Ui::UserTelephonesPage> m_ui;
    UserTextBinding m_boxes;
};

} // namespace adsconsole
