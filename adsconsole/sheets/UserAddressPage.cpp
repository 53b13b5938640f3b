#include "sheets/UserAddressPage.h"

#include "ui_UserAddressPage.h"

#include "model/TADSUser.h"

namespace adsconsole {

UserAddressPage::UserAddressPage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::UserAddressPage>())
{
    m_ui->setupUi(this);
    m_boxes.bind(this, m_ui->memStreet, &TADSUser::Street);
    m_boxes.bind(this, m_ui->edPoBox, &TADSUser::PoBox);
    m_boxes.bind(this, m_ui->edCity, &TADSUser::City);
    m_boxes.bind(this, m_ui->edState, &TADSUser::StateProvince);
    m_boxes.bind(this, m_ui->edPostalCode, &TADSUser::PostalCode);
    connect(m_ui->cbCountry, &QComboBox::currentTextChanged, this, &SheetPage::changed);
}

UserAddressPage::~UserAddressPage() = default;

void UserAddressPage::load(TBaseADSObject &object)
{
    const auto *user = dynamic_cast<const TADSUser *>(&object);
    if (!user)
        return;
    m_boxes.load(*user);
    const int entry = m_ui->cbCountry->findText(user->CountryRegion, Qt::MatchFixedString);
    m_ui->cbCountry->setCurrentIndex(entry);
    if (entry < 0)
        m_ui->cbCountry->setEditText(QString());
}

void UserAddressPage::save(TBaseADSObject &object)
{
    auto *user = dynamic_cast<TADSUser *>(&object);
    if (!user)
        return;
    m_boxes.save(*user);
    user->CountryRegion = m_ui->cbCountry->currentText();
}

} // namespace adsconsole
