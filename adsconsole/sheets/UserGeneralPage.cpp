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
    for (QLineEdit *box : {m_ui->edFirstName, m_ui->edInitials, m_ui->edLastName, m_ui->edDisplayName, m_ui->edDescription,
                           m_ui->edOffice, m_ui->edTelephone, m_ui->edEMail, m_ui->edWebPage})
        connect(box, &QLineEdit::textChanged, this, &SheetPage::changed);
}

UserGeneralPage::~UserGeneralPage() = default;

void UserGeneralPage::load(TBaseADSObject &object)
{
    m_ui->imgPicture->setPixmap(ConsoleImages::objectIcon(object.ImageIndex).pixmap(ConsoleImages::LargeSize));
    m_ui->lblName->setText(object.Name);
    m_ui->edDescription->setText(object.Description);
    const auto *user = dynamic_cast<const TADSUser *>(&object);
    if (!user)
        return;
    m_ui->edFirstName->setText(user->FirstName);
    m_ui->edInitials->setText(user->Initials);
    m_ui->edLastName->setText(user->LastName);
    m_ui->edDisplayName->setText(user->DisplayName);
    m_ui->edOffice->setText(user->Office);
    m_ui->edTelephone->setText(user->Telephone);
    m_ui->edEMail->setText(user->EMail);
    m_ui->edWebPage->setText(user->WebPage);
}

void UserGeneralPage::save(TBaseADSObject &object)
{
    auto *user = dynamic_cast<TADSUser *>(&object);
    if (!user)
        return;
    user->FirstName = m_ui->edFirstName->text();
    user->Initials = m_ui->edInitials->text();
    user->LastName = m_ui->edLastName->text();
    user->DisplayName = m_ui->edDisplayName->text();
    user->Description = m_ui->edDescription->text();
    user->Office = m_ui->edOffice->text();
    user->Telephone = m_ui->edTelephone->text();
    user->EMail = m_ui->edEMail->text();
    user->WebPage = m_ui->edWebPage->text();
}

} // namespace adsconsole
