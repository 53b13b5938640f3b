#include "sheets/UserEnvironmentPage.h"

#include "ui_UserEnvironmentPage.h"

#include "model/TADSUser.h"

namespace adsconsole {

UserEnvironmentPage::UserEnvironmentPage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::UserEnvironmentPage>())
{
    m_ui->setupUi(this);
    m_boxes.bind(this, m_ui->edProgramFile, &TADSUser::TsProgramFile);
    m_boxes.bind(this, m_ui->edStartIn, &TADSUser::TsStartIn);
    for (QCheckBox *check : {m_ui->cbStartProgram, m_ui->cbConnectDrives, m_ui->cbConnectPrinters, m_ui->cbDefaultToMainPrinter})
        connect(check, &QCheckBox::clicked, this, &SheetPage::changed);
    connect(m_ui->cbStartProgram, &QCheckBox::toggled, this, &UserEnvironmentPage::followStartProgram);
    followStartProgram();
}

UserEnvironmentPage::~UserEnvironmentPage() = default;

void UserEnvironmentPage::followStartProgram()
{
    const bool start = m_ui->cbStartProgram->isChecked();
    m_ui->edProgramFile->setEnabled(start);
    m_ui->edStartIn->setEnabled(start);
}

void UserEnvironmentPage::load(TBaseADSObject &object)
{
    const auto *user = dynamic_cast<const TADSUser *>(&object);
    if (!user)
        return;
    m_boxes.load(*user);
    m_ui->cbStartProgram->setChecked(user->TsStartProgram);
    m_ui->cbConnectDrives->setChecked(user->TsConnectDrives);
    m_ui->cbConnectPrinters->setChecked(user->TsConnectPrinters);
    m_ui->cbDefaultToMainPrinter->setChecked(user->TsDefaultToMainPrinter);
    followStartProgram();
}

void UserEnvironmentPage::save(TBaseADSObject &object)
{
    auto *user = dynamic_cast<TADSUser *>(&object);
    if (!user)
        return;
    m_boxes.save(*user);
    user->TsStartProgram = m_ui->cbStartProgram->isChecked();
    user->TsConnectDrives = m_ui->cbConnectDrives->isChecked();
    user->TsConnectPrinters = m_ui->cbConnectPrinters->isChecked();
    user->TsDefaultToMainPrinter = m_ui->cbDefaultToMainPrinter->isChecked();
}

} // namespace adsconsole
