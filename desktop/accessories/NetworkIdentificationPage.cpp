/*
 * Fills the Network Identification page from its form and handles its Properties button. The
 * constructor shows the simulated computer name and pairs each caption with its value label.
 * membershipCaption and membershipValue hand those two labels out. Properties runs the dialog
 * given to setIdentificationChanges modally. Only an accepted run rewrites the membership, using
 * the choice read back from that dialog.
 */
#include "accessories/NetworkIdentificationPage.h"

#include "ui_NetworkIdentificationPage.h"

#include "accessories/ComputerIdentity.h"
#include "accessories/DesktopPictures.h"
#include "accessories/Tidchangesdlg.h"
#include "platform/DialogControls.h"

#include <QLineEdit>

namespace desktop {

NetworkIdentificationPage::NetworkIdentificationPage(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::NetworkIdentificationPage>())
{
    m_ui->setupUi(this);
    m_ui->Picture->setPixmap(DesktopPixmap(QStringLiteral("identification"), QSize(32, 32)));
    m_ui->FullComputerName->setText(SimulatedComputerName());
    vantrel::ShowAsValue(m_ui->FullComputerNameLabel, m_ui->FullComputerName);
    vantrel::ShowAsValue(m_ui->MembershipCaption, m_ui->MembershipValue);
    connect(m_ui->PropertiesBtn, &QPushButton::clicked, this, &NetworkIdentificationPage::openIdentificationChanges);
}

NetworkIdentificationPage::~NetworkIdentificationPage() = default;

QLabel *NetworkIdentificationPage::membershipCaption() const
{
    return m_ui->MembershipCaption;
}

QLabel *NetworkIdentificationPage::membershipValue() const
{
    return m_ui->MembershipValue;
}

void NetworkIdentificationPage::openIdentificationChanges()
{
    // With no dialog set, Properties does nothing. A cancelled dialog leaves the membership as it
    // was.
    if (!m_identificationChanges || m_identificationChanges->exec() != QDialog::Accepted)
        return;
    const bool domain = m_identificationChanges->domainSelected();
    m_ui->MembershipCaption->setText(domain ? QStringLiteral("Domain:") : QStringLiteral("Workgroup:"));
    // The value comes from whichever edit matches the chosen option, so text typed in the other
    // edit is ignored.
    m_ui->MembershipValue->setText(domain ? m_identificationChanges->domainEdit()->text()
                                          : m_identificationChanges->workgroupEdit()->text());
}

} // namespace desktop
