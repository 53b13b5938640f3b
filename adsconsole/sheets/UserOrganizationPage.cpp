#include "sheets/UserOrganizationPage.h"

#include "ui_UserOrganizationPage.h"

#include "model/ClassFilter.h"
#include "model/Directory.h"
#include "model/TADSUser.h"
#include "pickers/TSelectUserB.h"
#include "sheets/TLOMAfUserProperties.h"

namespace adsconsole {

namespace {

const QString noManager = QStringLiteral("NA");

} // namespace

UserOrganizationPage::UserOrganizationPage(QWidget *parent)
    : SheetPage(parent)
    , m_ui(std::make_unique<Ui::UserOrganizationPage>())
{
    m_ui->setupUi(this);
    m_boxes.bind(this, m_ui->edTitle, &TADSUser::Title, UserTextBinding::Edits::Quiet);
    m_boxes.bind(this, m_ui->edDepartment, &TADSUser::Department, UserTextBinding::Edits::Quiet);
    m_boxes.bind(this, m_ui->edCompany, &TADSUser::Company, UserTextBinding::Edits::Quiet);
    connect(m_ui->btnChange, &QPushButton::clicked, this, &UserOrganizationPage::changePressed);
    connect(m_ui->btnClear, &QPushButton::clicked, this, &UserOrganizationPage::clearPressed);
    connect(m_ui->btnView, &QPushButton::clicked, this, &UserOrganizationPage::viewPressed);
}

UserOrganizationPage::~UserOrganizationPage() = default;

void UserOrganizationPage::showManager()
{
    const Directory *directory = m_user ? m_user->OwningDirectory() : nullptr;
    const TBaseADSObject *manager = directory ? directory->FindById(m_user->Manager) : nullptr;
    m_ui->edManager->setText(manager ? manager->Name : QString());
}

void UserOrganizationPage::load(TBaseADSObject &object)
{
    m_user = dynamic_cast<TADSUser *>(&object);
    if (!m_user)
        return;
    m_boxes.load(*m_user);
    showManager();
    QStringList reports;
    if (const Directory *directory = m_user->OwningDirectory()) {
        VisitPreOrder(directory->Root(), [&](TBaseADSObject *candidate) {
            if (const auto *report = dynamic_cast<const TADSUser *>(candidate); report && report->Manager == m_user->Id)
                reports.append(report->Name);
            return true;
        });
    }
    m_ui->memReports->setPlainText(reports.join(u'\n'));
}

void UserOrganizationPage::save(TBaseADSObject &object)
{
    if (auto *user = dynamic_cast<TADSUser *>(&object))
        m_boxes.save(*user);
}

void UserOrganizationPage::changePressed()
{
    const Directory *directory = m_user ? m_user->OwningDirectory() : nullptr;
    if (!directory)
        return;
    TBaseADSObject *chosen = TSelectUserB::Pick(*directory, ClassFilter::UsersAndContacts, this);
    if (!chosen)
        return;
    m_user->Manager = chosen->Id;
    showManager();
}

void UserOrganizationPage::clearPressed()
{
    if (!m_user)
        return;
    m_user->Manager = noManager;
    showManager();
}

void UserOrganizationPage::viewPressed()
{
    const Directory *directory = m_user ? m_user->OwningDirectory() : nullptr;
    auto *manager = directory ? dynamic_cast<TADSUser *>(directory->FindById(m_user->Manager)) : nullptr;
    if (!manager)
        return;
    TLOMAfUserProperties sheet(this);
    sheet.setup(manager);
    sheet.exec();
}

} // namespace adsconsole
