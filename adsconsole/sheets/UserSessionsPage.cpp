#include "sheets/UserSessionsPage.h"

#include "ui_UserSessionsPage.h"

#include "model/TADSUser.h"

namespace adsconsole {

UserSessionsPage::UserSessionsPage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::UserSessionsPage>())
{
    m_ui->setupUi(this);
    const QStringList limits{"Never",     "1 minute", "5 minutes", "10 minutes", "15 minutes", "30 minutes",
                             "1 hour",    "2 hours",  "3 hours",   "1 day",      "2 days"};
    for (QComboBox *limit : {m_ui->cbEndDisconnected, m_ui->cbActiveLimit, m_ui->cbIdleLimit}) {
        limit->addItems(limits);
        connect(limit, &QComboBox::activated, this, &SheetPage::changed);
    }
    for (QRadioButton *choice : {m_ui->rbDisconnect, m_ui->rbEndSession, m_ui->rbAnyClient, m_ui->rbOriginatingClient})
        connect(choice, &QRadioButton::clicked, this, &SheetPage::changed);
}

UserSessionsPage::~UserSessionsPage() = default;

void UserSessionsPage::load(TBaseADSObject &object)
{
    const auto *user = dynamic_cast<const TADSUser *>(&object);
    if (!user)
        return;
    m_ui->cbEndDisconnected->setCurrentIndex(user->TsEndDisconnected);
    m_ui->cbActiveLimit->setCurrentIndex(user->TsActiveLimit);
    m_ui->cbIdleLimit->setCurrentIndex(user->TsIdleLimit);
    (user->TsDisconnectOnLimit ? m_ui->rbDisconnect : m_ui->rbEndSession)->setChecked(true);
    (user->TsReconnectAnyClient ? m_ui->rbAnyClient : m_ui->rbOriginatingClient)->setChecked(true);
}

void UserSessionsPage::save(TBaseADSObject &object)
{
    auto *user = dynamic_cast<TADSUser *>(&object);
    if (!user)
        return;
    user->TsEndDisconnected = m_ui->cbEndDisconnected->currentIndex();
    user->TsActiveLimit = m_ui->cbActiveLimit->currentIndex();
    user->TsIdleLimit = m_ui->cbIdleLimit->currentIndex();
    user->TsDisconnectOnLimit = m_ui->rbDisconnect->isChecked();
    user->TsReconnectAnyClient = m_ui->rbAnyClient->isChecked();
}

} // namespace adsconsole
