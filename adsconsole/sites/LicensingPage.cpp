#include "sites/LicensingPage.h"

#include "ui_LicensingPage.h"

#include "model/ClassFilter.h"
#include "model/Directory.h"
#include "model/DirectoryPaths.h"
#include "model/TDomainContainer.h"
#include "pickers/TSelectComp.h"

namespace adsconsole {

LicensingPage::LicensingPage(TSelectComp &picker, QWidget *parent)
    : BoundPage(parent)
    , m_ui(std::make_unique<Ui::LicensingPage>())
    , m_picker(picker)
{
    m_ui->setupUi(this);
    connect(m_ui->btnChange, &QPushButton::clicked, this, &LicensingPage::changeComputer);
    auto &bind = fields();
    bind.text(m_ui->edComputer, &TADSSiteLicense::LicensingComputer, Edits::Quiet);
    bind.text(m_ui->edDomain, &TADSSiteLicense::LicensingDomain, Edits::Quiet);
}

LicensingPage::~LicensingPage() = default;

void LicensingPage::loaded(TADSSiteLicense &settings)
{
    m_ui->header->load(settings);
}

void LicensingPage::saving(TADSSiteLicense &settings)
{
    m_ui->header->save(settings);
}

void LicensingPage::changeComputer()
{
    const Directory *directory = edited() ? edited()->OwningDirectory() : nullptr;
    if (!directory)
        return;
    m_picker.setup(*directory, ClassFilter::ComputersOnly);
    if (m_picker.exec() != QDialog::Accepted)
        return;
    m_ui->edComputer->setText(m_picker.nameText());
    const TDomainContainer *domain = FindDomain(m_picker.selectedObject());
    m_ui->edDomain->setText(domain ? domain->Name : QString());
}

} // namespace adsconsole
