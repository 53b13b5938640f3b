/*
 * Runs Identification Changes. Both name fields start with the simulated computer name, and OK
 * goes through okClicked instead of closing directly. A workgroup choice accepts at once. A domain
 * choice first runs the account dialog given to setUserPassDlg, then shows a welcome and a reboot
 * question before accepting. The accessors let the caller read the choice once the dialog is
 * accepted.
 */
#include "accessories/Tidchangesdlg.h"

#include "ui_Tidchangesdlg.h"

#include "accessories/ComputerIdentity.h"
#include "accessories/TUserPassDlg.h"
#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "platform/DialogControls.h"
#include "platform/MessageService.h"

namespace desktop {

Tidchangesdlg::Tidchangesdlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::Tidchangesdlg>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->ComputerNameEdit->setText(SimulatedComputerName());
    m_ui->FullComputerName->setText(SimulatedComputerName());
    vantrel::ShowAsValue(m_ui->FullComputerNameLabel, m_ui->FullComputerName);
    connect(m_ui->buttonRow->addOk(QStringLiteral("OKBtn"), vantrel::ButtonRole::Own), &QPushButton::clicked, this,
            &Tidchangesdlg::okClicked);
    m_ui->buttonRow->addCancel(QStringLiteral("CancelBtn"));
    vantrel::CentreWhenShown(this);
}

Tidchangesdlg::~Tidchangesdlg() = default;

bool Tidchangesdlg::domainSelected() const
{
    return m_ui->DomainOption->isChecked();
}

QRadioButton *Tidchangesdlg::domainOption() const
{
    return m_ui->DomainOption;
}

QRadioButton *Tidchangesdlg::workgroupOption() const
{
    return m_ui->WorkgroupOption;
}

QLineEdit *Tidchangesdlg::domainEdit() const
{
    return m_ui->DomainEdit;
}

QLineEdit *Tidchangesdlg::workgroupEdit() const
{
    return m_ui->WorkgroupEdit;
}

void Tidchangesdlg::okClicked()
{
    if (domainSelected()) {
        // Cancelling the account dialog keeps this dialog open. With no account dialog set, the
        // step is skipped and the join goes ahead.
        if (m_userPass && m_userPass->exec() != QDialog::Accepted)
            return;
        // The welcome uses the domain text exactly as typed: "corp" gives "Welcome to the corp
        // domain."
        vantrel::MessageService::information(this, QStringLiteral("Welcome to the ") + m_ui->DomainEdit->text()
                                                       + QStringLiteral(" domain."));
        // Either answer only closes the question.
        vantrel::MessageService::confirm(this, QStringLiteral("You must reboot your computer in order for the changes to take effect.  Reboot now?"));
    }
    // Reached both for a workgroup and after the domain messages, so the caller sees Accepted in
    // both cases.
    accept();
}

} // namespace desktop
