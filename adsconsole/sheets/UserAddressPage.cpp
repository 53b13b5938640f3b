#include "sheets/UserAddressPage.h"

#include "ui_UserAddressPage.h"

#include "model/TADSUser.h"

namespace adsconsole {

UserAddressPage::UserAddressPage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::UserAddressPage>())
{
    m_ui->setupUi(this);
    connect(m_ui->memStreet, &QPlainTextEdit::textChanged, this, &SheetPage::changed);
    for (QLineEdit *box : {m_ui->edPoBox, m_ui->edCity, m_ui->edState, m_ui->edPostalCode})
        connect(box, &QLineEdit::textChanged, this, &SheetPage::changed);
    connect(m_ui->cbCountry, &QComboBox::currentTextChanged, this, &SheetPage::changed);
}

UserAddressPage::~UserAddressPage() = default;

void UserAddressPage::load(TBaseADSObject &object)
{
    const auto *user = dynamic_cast<const TADSUser *>(&object);
    if (!user)
        return;
    m_ui->memStreet->setPlainText(user->Street);
    m_ui->edPoBox->setText(user->PoBox);
    m_ui->edCity->setText(user->City);
    m_ui->edState->setText(user->StateProvince);
    m_ui->edPostalCode->setText(user->PostalCode);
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
    user->Street = m_ui->memStreet->toPlainText();
    user->PoBox = m_ui->edPoBox->text();
    user->City = m_ui->edCity->text();
    user->StateProvince = m_ui->edState->text();
    user->PostalCode = m_ui->edPostalCode->text();
    user->CountryRegion = m_ui->cbCountry->currentText();
}

} // namespace adsconsole
