#include "sheets/UserTerminalProfilePage.h"

#include "ui_UserTerminalProfilePage.h"

#include "model/TADSUser.h"
#include "sheets/DriveList.h"

namespace adsconsole {

UserTerminalProfilePage::UserTerminalProfilePage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::UserTerminalProfilePage>())
{
    m_ui->setupUi(this);
    FillDriveList(m_ui->cbHomeDrive);
    m_boxes.bind(this, m_ui->edProfilePath, &TADSUser::TsProfilePath, UserTextBinding::Edits::Quiet);
    m_boxes.bind(this, m_ui->edHomeLocalPath, &TADSUser::TsHomeLocalPath);
    m_boxes.bind(this, m_ui->edHomeNetworkPath, &TADSUser::TsHomeNetworkPath);
    connect(m_ui->cbHomeDrive, &QComboBox::activated, this, &SheetPage::changed);
    for (QAbstractButton *control : std::initializer_list<QAbstractButton *>{m_ui->rbHomeLocal, m_ui->rbHomeConnect, m_ui->cbAllowLogon})
        connect(control, &QAbstractButton::clicked, this, &SheetPage::changed);
    connect(m_ui->rbHomeLocal, &QRadioButton::toggled, this, &UserTerminalProfilePage::followHomeChoice);
}

UserTerminalProfilePage::~UserTerminalProfilePage() = default;

void UserTerminalProfilePage::followHomeChoice()
{
    const bool local = m_ui->rbHomeLocal->isChecked();
    m_ui->edHomeLocalPath->setEnabled(local);
    m_ui->cbHomeDrive->setEnabled(!local);
    m_ui->edHomeNetworkPath->setEnabled(!local);
}

void UserTerminalProfilePage::load(TBaseADSObject &object)
{
    const auto *user = dynamic_cast<const TADSUser *>(&object);
    if (!user)
        return;
    m_boxes.load(*user);
    (user->TsHomeIsLocal ? m_ui->rbHomeLocal : m_ui->rbHomeConnect)->setChecked(true);
    m_ui->cbHomeDrive->setCurrentIndex(user->TsHomeDrive < m_ui->cbHomeDrive->count() ? user->TsHomeDrive : -1);
    m_ui->cbAllowLogon->setChecked(user->TsAllowLogon);
    followHomeChoice();
}

void UserTerminalProfilePage::save(TBaseADSObject &object)
{
    auto *user = dynamic_cast<TADSUser *>(&object);
    if (!user)
        return;
    m_boxes.save(*user);
    user->TsHomeIsLocal = m_ui->rbHomeLocal->isChecked();
    user->TsHomeDrive = m_ui->cbHomeDrive->currentIndex();
    user->TsAllowLogon = m_ui->cbAllowLogon->isChecked();
}

} // namespace adsconsole
