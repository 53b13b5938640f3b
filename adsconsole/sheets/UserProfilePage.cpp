#include "sheets/UserProfilePage.h"

#include "ui_UserProfilePage.h"

#include "model/TADSUser.h"
#include "sheets/DriveList.h"

namespace adsconsole {

UserProfilePage::UserProfilePage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::UserProfilePage>())
{
    m_ui->setupUi(this);
    FillDriveList(m_ui->cbHomeDrive);
    constexpr auto quiet = UserTextBinding::Edits::Quiet;
    m_boxes.bind(this, m_ui->edProfilePath, &TADSUser::ProfilePath, quiet);
    m_boxes.bind(this, m_ui->edLogonScript, &TADSUser::LogonScript, quiet);
    m_boxes.bind(this, m_ui->edHomeLocalPath, &TADSUser::HomeLocalPath, quiet);
    m_boxes.bind(this, m_ui->edHomeNetworkPath, &TADSUser::HomeNetworkPath, quiet);
}

UserProfilePage::~UserProfilePage() = default;

void UserProfilePage::load(TBaseADSObject &object)
{
    const auto *user = dynamic_cast<const TADSUser *>(&object);
    if (!user)
        return;
    m_boxes.load(*user);
    (user->HomeIsLocal ? m_ui->rbHomeLocal : m_ui->rbHomeConnect)->setChecked(true);
    m_ui->cbHomeDrive->setCurrentIndex(user->HomeDrive < m_ui->cbHomeDrive->count() ? user->HomeDrive : -1);
}

void UserProfilePage::save(TBaseADSObject &object)
{
    auto *user = dynamic_cast<TADSUser *>(&object);
    if (!user)
        return;
    m_boxes.save(*user);
    user->HomeIsLocal = m_ui->rbHomeLocal->isChecked();
    user->HomeDrive = m_ui->cbHomeDrive->currentIndex();
}

} // namespace adsconsole
