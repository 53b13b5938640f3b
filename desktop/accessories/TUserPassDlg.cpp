#include "accessories/TUserPassDlg.h"

#include "platform/CentreOnScreen.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace desktop {

TUserPassDlg::TUserPassDlg(QWidget *parent)
    : QDialog(parent)
    , m_name(new QLineEdit(this))
    , m_password(new QLineEdit(this))
{
    setObjectName(QStringLiteral("UserPassDlg"));
    setWindowTitle(QStringLiteral("Domain Username and Password"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *text = new QLabel(QStringLiteral("Enter the name and password of an account with permission to join the domain."), this);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    m_name->setObjectName(QStringLiteral("NameEdit"));
    m_name->setAccessibleName(QStringLiteral("Name:"));
    m_password->setObjectName(QStringLiteral("PasswordEdit"));
    m_password->setAccessibleName(QStringLiteral("Password:"));
    m_password->setEchoMode(QLineEdit::Password);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Name:"), m_name);
    fields->addRow(QStringLiteral("Password:"), m_password);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("OKBtn"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    text->setFixedWidth(320);
}

void TUserPassDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    vantrel::CentreOnScreen(this);
}

} // namespace desktop
