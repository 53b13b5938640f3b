/*
 * Builds the account dialog with a masked password field and OK and Cancel. The two accessors
 * expose the edits for other code to fill or read.
 */
#include "accessories/TUserPassDlg.h"

#include "ui_TUserPassDlg.h"

#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "platform/DialogControls.h"

namespace desktop {

TUserPassDlg::TUserPassDlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TUserPassDlg>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Only the password edit is masked; the name shows as typed.
    vantrel::MaskWithAsterisks(m_ui->PasswordEdit);
    m_ui->buttonRow->addOk(QStringLiteral("OKBtn"));
    m_ui->buttonRow->addCancel(QStringLiteral("CancelBtn"));
    vantrel::CentreWhenShown(this);
}

TUserPassDlg::~TUserPassDlg() = default;

QLineEdit *TUserPassDlg::nameEdit() const
{
    return m_ui->NameEdit;
}

QLineEdit *TUserPassDlg::passwordEdit() const
{
    return m_ui->PasswordEdit;
}

} // namespace desktop
