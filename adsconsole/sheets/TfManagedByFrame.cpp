/*
 * Shows the manager an object's ManagedBy id points to and lets another be picked. load()
 * remembers the object and looks the id up in its owning directory, show() fills the fields, and
 * changePressed() writes the new id straight into the remembered object.
 */
#include "sheets/TfManagedByFrame.h"

#include "ui_TfManagedByFrame.h"

#include "model/ClassFilter.h"
#include "model/Directory.h"
#include "model/TADSUser.h"
#include "pickers/TSelectUserB.h"

namespace adsconsole {

TfManagedByFrame::TfManagedByFrame(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::TfManagedByFrame>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnChange, &QPushButton::clicked, this, &TfManagedByFrame::changePressed);
}

TfManagedByFrame::~TfManagedByFrame() = default;

void TfManagedByFrame::show(const TBaseADSObject *manager)
{
    // Any object fills the name, only a TADSUser fills the office and address fields, and null
    // clears them all.
    const auto *user = dynamic_cast<const TADSUser *>(manager);
    m_ui->edName->setText(manager ? manager->Name : QString());
    m_ui->edOffice->setText(user ? user->Office : QString());
    m_ui->memStreet->setPlainText(user ? user->Street : QString());
    m_ui->edCity->setText(user ? user->City : QString());
    m_ui->edState->setText(user ? user->StateProvince : QString());
    m_ui->edCountry->setText(user ? user->CountryRegion : QString());
    m_ui->edTelephone->setText(user ? user->Telephone : QString());
    m_ui->edFax->setText(user ? user->Fax : QString());
}

void TfManagedByFrame::load(TBaseADSObject &object)
{
    m_object = &object;
    const Directory *directory = object.OwningDirectory();
    // With no directory, or an id it does not find, every field is shown empty.
    show(directory ? directory->FindById(object.ManagedBy) : nullptr);
}

void TfManagedByFrame::save(TBaseADSObject &)
{
    // Change stored the manager when it was chosen.
}

void TfManagedByFrame::changePressed()
{
    // Change does nothing before load() has bound an object that has a directory.
    const Directory *directory = m_object ? m_object->OwningDirectory() : nullptr;
    if (!directory)
        return;
    TBaseADSObject *chosen = TSelectUserB::Pick(*directory, ClassFilter::UsersAndContacts, this);
    if (!chosen)
        return;
    m_object->ManagedBy = chosen->Id;
    show(chosen);
}

} // namespace adsconsole
