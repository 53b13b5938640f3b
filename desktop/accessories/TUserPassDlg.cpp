#include "accessories/TUserPassDlg.h"

#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "platform/DialogControls.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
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
    vantrel::MaskWithAsterisks(m_password);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Name:"), m_name);
    fields->addRow(QStringLiteral("Password:"), m_password);

    auto *buttons = new vantrel::DialogButtonRow(this);
    buttons->addOk(QStringLiteral("OKBtn"));
    buttons->addCancel(QStringLiteral("CancelBtn"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    text->setFixedWidth(320);
    vantrel::CentreWhenShown(this);
}

} // namespace desktop
