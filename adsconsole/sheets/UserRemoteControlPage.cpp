#include "sheets/UserRemoteControlPage.h"

#include "ui_UserRemoteControlPage.h"

#include "model/TADSUser.h"

namespace adsconsole {

UserRemoteControlPage::UserRemoteControlPage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::UserRemoteControlPage>())
{
    m_ui->setupUi(this);
    for (QAbstractButton *control : std::initializer_list<QAbstractButton *>{m_ui->cbRemoteControl, m_ui->cbRequirePermission,
                                                                            m_ui->rbViewOnly, m_ui->rbInteract})
        connect(control, &QAbstractButton::clicked, this, &SheetPage::changed);
    connect(m_ui->cbRemoteControl, &QCheckBox::toggled, this, &UserRemoteControlPage::followRemoteControl);
    followRemoteControl();
}

UserRemoteControlPage::~UserRemoteControlPage() = default;

void UserRemoteControlPage::followRemoteControl()
{
    const bool enabled = m_ui->cbRemoteControl->isChecked();
    m_ui->cbRequirePermission->setEnabled(enabled);
    m_ui->gbLevel->setEnabled(enabled);
}

void UserRemoteControlPage::load(TBaseADSObject &object)
{
    const auto *user = dynamic_cast<const TADSUser *>(&object);
    if (!user)
        return;
    m_ui->cbRemoteControl->setChecked(user->TsRemoteControl);
    m_ui->cbRequirePermission->setChecked(user->TsRequirePermission);
    (user->TsViewOnly ? m_ui->rbViewOnly : m_ui->rbInteract)->setChecked(true);
    followRemoteControl();
}

void UserRemoteControlPage::save(TBaseADSObject &object)
{
    auto *user = dynamic_cast<TADSUser *>(&object);
    if (!user)
        return;
    user->TsRemoteControl = m_ui->cbRemoteControl->isChecked();
    user->TsRequirePermission = m_ui->cbRequirePermission->isChecked();
    user->TsViewOnly = m_ui->rbViewOnly->isChecked();
}

} // namespace adsconsole
