#include "accessories/Tidchangesdlg.h"

#include "accessories/ComputerIdentity.h"
#include "accessories/TUserPassDlg.h"
#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "platform/DialogControls.h"
#include "platform/MessageService.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace desktop {

Tidchangesdlg::Tidchangesdlg(QWidget *parent)
    : QDialog(parent)
    , m_domainOption(new QRadioButton(QStringLiteral("Domain:"), this))
    , m_workgroupOption(new QRadioButton(QStringLiteral("Workgroup:"), this))
    , m_domain(new QLineEdit(this))
    , m_workgroup(new QLineEdit(QStringLiteral("WORKGROUP"), this))
{
    setObjectName(QStringLiteral("idchangesdlg"));
    setWindowTitle(QStringLiteral("Identification Changes"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *text = new QLabel(QStringLiteral("You can change the name and the membership of this computer.  "
                                           "Changes may affect access to network resources."),
                            this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);

    auto *nameLabel = new QLabel(QStringLiteral("Computer Name:"), this);
    auto *name = new QLineEdit(SimulatedComputerName(), this);
    name->setObjectName(QStringLiteral("ComputerNameEdit"));
    name->setAccessibleName(nameLabel->text());
    nameLabel->setBuddy(name);
    auto *fullLabel = new QLabel(QStringLiteral("Full computer name:"), this);
    auto *full = new QLabel(SimulatedComputerName(), this);
    full->setObjectName(QStringLiteral("FullComputerName"));
    vantrel::ShowAsValue(fullLabel, full);
    auto *more = new QPushButton(QStringLiteral("More..."), this);
    more->setObjectName(QStringLiteral("MoreBtn"));
    more->setEnabled(false);

    auto *member = new QGroupBox(QStringLiteral("Member of"), this);
    member->setObjectName(QStringLiteral("MemberOf"));
    m_domainOption->setObjectName(QStringLiteral("DomainOption"));
    m_workgroupOption->setObjectName(QStringLiteral("WorkgroupOption"));
    m_domain->setObjectName(QStringLiteral("DomainEdit"));
    m_domain->setAccessibleName(QStringLiteral("Domain:"));
    m_workgroup->setObjectName(QStringLiteral("WorkgroupEdit"));
    m_workgroup->setAccessibleName(QStringLiteral("Workgroup:"));
    m_workgroupOption->setChecked(true);
    auto *memberLayout = new QVBoxLayout(member);
    memberLayout->addWidget(m_domainOption);
    memberLayout->addWidget(m_domain);
    memberLayout->addWidget(m_workgroupOption);
    memberLayout->addWidget(m_workgroup);

    auto *buttons = new vantrel::DialogButtonRow(this);
    connect(buttons->addOk(QStringLiteral("OKBtn"), vantrel::ButtonRole::Own), &QPushButton::clicked, this,
            &Tidchangesdlg::okClicked);
    buttons->addCancel(QStringLiteral("CancelBtn"));

    auto *fullRow = new QHBoxLayout;
    fullRow->addWidget(full, 1);
    fullRow->addWidget(more);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(nameLabel);
    layout->addWidget(name);
    layout->addWidget(fullLabel);
    layout->addLayout(fullRow);
    layout->addWidget(member);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    text->setFixedWidth(330);
    vantrel::CentreWhenShown(this);
}

bool Tidchangesdlg::domainSelected() const
{
    return m_domainOption->isChecked();
}

void Tidchangesdlg::okClicked()
{
    if (domainSelected()) {
        if (m_userPass && m_userPass->exec() != QDialog::Accepted)
            return;
        vantrel::MessageService::information(this, QStringLiteral("Welcome to the ") + m_domain->text() + QStringLiteral(" domain."));
        // Either answer only closes the question.
        vantrel::MessageService::confirm(this, QStringLiteral("You must reboot your computer in order for the changes to take effect.  Reboot now?"));
    }
    accept();
}

} // namespace desktop
