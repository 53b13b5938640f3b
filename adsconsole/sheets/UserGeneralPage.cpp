#include "sheets/UserGeneralPage.h"

#include "ui_UserGeneralPage.h"

#include "model/TADSUser.h"
#include "widgets/ConsoleImages.h"

namespace adsconsole {

UserGeneralPage::UserGeneralPage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::UserGeneralPage>())
{
    m_ui->setupUi(this);
    // The name comes from the learner: shown as typed, never as markup.
    m_ui->lblName->setTextFormat(Qt::PlainText);
    m_boxes.bind(this, m_ui->edFirstName, &TADSUser::FirstName);
    m_boxes.bind(this, m_ui->edInitials, &TADSUser::Initials);
    m_boxes.bind(this, m_ui->edLastName, &TADSUser::LastName);
    m_boxes.bind(this, m_ui->edDisplayName, &TADSUser::DisplayName);
    m_boxes.bind(this, m_ui->edDescription, &TADSUser::Description);
    m_boxes.bind(this, m_ui->edOffice, &TADSUser::Office);
    m_boxes.bind(this, m_ui->edTelephone, &TADSUser::Telephone);
    m_boxes.bind(this, m_ui->edEMail, &TADSUser::EMail);
    m_boxes.bind(this, m_ui->edWebPage, &TADSUser::WebPage);
}

UserGeneralPage::~UserGeneralPage() = default;

void UserGeneralPage::load(TBaseADSObject &object)
{
    m_ui->imgPicture->setPixmap(ConsoleImages::objectIcon(object.ImageIndex).pixmap(ConsoleImages::LargeSize));
    m_ui->lblName->setText(object.Name);
    if (const auto *user = dynamic_cast<const TADSUser *>(&object))
        m_boxes.load(*user);
}

void UserGeneralPage::save(TBaseADSObject &object)
{
    if (auto *user = dynamic_cast<TADSUser *>(&object))
        m_boxes.save(*user);
}

} // namespace adsconsole
