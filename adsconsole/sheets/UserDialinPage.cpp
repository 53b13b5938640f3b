#include "sheets/UserDialinPage.h"

#include "ui_UserDialinPage.h"

#include "model/TADSUser.h"

namespace adsconsole {

UserDialinPage::UserDialinPage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::UserDialinPage>())
{
    m_ui->setupUi(this);
    constexpr auto quiet = UserTextBinding::Edits::Quiet;
    m_boxes.bind(this, m_ui->edCallerId, &TADSUser::CallerId, quiet);
    m_boxes.bind(this, m_ui->edCallbackNumber, &TADSUser::CallbackNumber, quiet);
    m_boxes.bind(this, m_ui->edStaticIp, &TADSUser::StaticIpAddress, quiet);
    for (QRadioButton *choice : {m_ui->rbAllow, m_ui->rbDeny, m_ui->rbByPolicy, m_ui->rbNoCallback, m_ui->rbCallbackByCaller,
                                 m_ui->rbCallbackAlways})
        connect(choice, &QRadioButton::clicked, this, &SheetPage::changed);
    connect(m_ui->rbCallbackAlways, &QRadioButton::toggled, this, &UserDialinPage::followCallback);
    followCallback();
}

UserDialinPage::~UserDialinPage() = default;

void UserDialinPage::followCallback()
{
    m_ui->edCallbackNumber->setEnabled(m_ui->rbCallbackAlways->isChecked());
}

void UserDialinPage::load(TBaseADSObject &object)
{
    const auto *user = dynamic_cast<const TADSUser *>(&object);
    if (!user)
        return;
    m_boxes.load(*user);
    // Each choice is stored in a field of its own; the one stored as set is chosen.
    m_ui->rbAllow->setChecked(user->DialinAllow);
    m_ui->rbDeny->setChecked(user->DialinDeny);
    m_ui->rbByPolicy->setChecked(user->DialinByPolicy);
    m_ui->cbVerifyCallerId->setChecked(user->VerifyCallerId);
    m_ui->rbNoCallback->setChecked(user->NoCallback);
    m_ui->rbCallbackByCaller->setChecked(user->CallbackByCaller);
    m_ui->rbCallbackAlways->setChecked(user->CallbackAlways);
    m_ui->cbStaticIp->setChecked(user->StaticIpAssigned);
    m_ui->cbStaticRoutes->setChecked(user->StaticRoutesApplied);
    followCallback();
}

void UserDialinPage::save(TBaseADSObject &object)
{
    auto *user = dynamic_cast<TADSUser *>(&object);
    if (!user)
        return;
    m_boxes.save(*user);
    user->DialinAllow = m_ui->rbAllow->isChecked();
    user->DialinDeny = m_ui->rbDeny->isChecked();
    user->DialinByPolicy = m_ui->rbByPolicy->isChecked();
    user->VerifyCallerId = m_ui->cbVerifyCallerId->isChecked();
    user->NoCallback = m_ui->rbNoCallback->isChecked();
    user->CallbackByCaller = m_ui->rbCallbackByCaller->isChecked();
    user->CallbackAlways = m_ui->rbCallbackAlways->isChecked();
    user->StaticIpAssigned = m_ui->cbStaticIp->isChecked();
    user->StaticRoutesApplied = m_ui->cbStaticRoutes->isChecked();
}

} // namespace adsconsole
