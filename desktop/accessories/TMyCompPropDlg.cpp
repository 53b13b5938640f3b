/*
 * Assembles System Properties from its form. The pages inside it get their pictures here and their
 * dialogs through setDialogs, and the button row gets OK, Cancel and Apply. The pages hold only
 * the dialogs that setDialogs passes them. The membership accessors forward to the Network
 * Identification page.
 */
#include "accessories/TMyCompPropDlg.h"

#include "ui_TMyCompPropDlg.h"

#include "platform/CentreOnScreen.h"

namespace desktop {

TMyCompPropDlg::TMyCompPropDlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TMyCompPropDlg>())
{
    m_ui->setupUi(this);
    // Drops the title bar's help button, as every dialog here does.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->Hardware->setPicture(QStringLiteral("hardware"));
    m_ui->UserProfiles->setPicture(QStringLiteral("user-profiles"));
    // Nothing is stored: every button just closes, Apply as OK.
    m_ui->buttonRow->addOk(QStringLiteral("OKBtn"));
    m_ui->buttonRow->addCancel(QStringLiteral("CancelBtn"));
    m_ui->buttonRow->addButton(QStringLiteral("Apply"), QStringLiteral("ApplyBtn"), vantrel::ButtonRole::Accept);
    vantrel::CentreWhenShown(this);
}

TMyCompPropDlg::~TMyCompPropDlg() = default;

void TMyCompPropDlg::setDialogs(Tidchangesdlg *identificationChanges, TStartupandRecoveryDlg *startupAndRecovery)
{
    // The pointers are only stored; a null one leaves the matching page without a dialog to open.
    m_ui->NetworkIdentification->setIdentificationChanges(identificationChanges);
    m_ui->Advanced->setStartupAndRecovery(startupAndRecovery);
}

QTabWidget *TMyCompPropDlg::pages() const
{
    return m_ui->PageControl1;
}

QLabel *TMyCompPropDlg::membershipCaption() const
{
    return m_ui->NetworkIdentification->membershipCaption();
}

QLabel *TMyCompPropDlg::membershipValue() const
{
    return m_ui->NetworkIdentification->membershipValue();
}

void TMyCompPropDlg::showEvent(QShowEvent *event)
{
    // The index is reset before the base show, so the dialog never appears on the page left from
    // its last showing.
    m_ui->PageControl1->setCurrentIndex(0);
    QDialog::showEvent(event);
}

} // namespace desktop
