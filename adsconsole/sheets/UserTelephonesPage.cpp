#include "sheets/UserTelephonesPage.h"

#include "ui_UserTelephonesPage.h"

#include "model/TADSUser.h"

namespace adsconsole {

UserTelephonesPage::UserTelephonesPage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::UserTelephonesPage>())
{
    m_ui->setupUi(this);
    m_boxes.bind(this, m_ui->edHomePhone, &TADSUser::HomePhone);
    m_boxes.bind(this, m_ui->edPager, &TADSUser::Pager);
    m_boxes.bind(this, m_ui->edMobile, &TADSUser::Mobile);
    m_boxes.bind(this, m_ui->edFax, &TADSUser::Fax);
    m_boxes.bind(this, m_ui->edIpPhone, &TADSUser::IpPhone);
    m_boxes.bind(this, m_ui->memNotes, &TADSUser::PhoneNotes);
}

UserTelephonesPage::~UserTelephonesPage() = default;

void UserTelephonesPage::load(TBaseADSObject &object)
{
    if (const auto *user = dynamic_cast<const TADSUser *>(&object))
        m_boxes.load(*user);
}

void UserTelephonesPage::save(TBaseADSObject &object)
{
    if (auto *user = dynamic_cast<TADSUser *>(&object))
        m_boxes.save(*user);
}

} // namespace adsconsole
