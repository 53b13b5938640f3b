#include "sites/Tresetpassdlg.h"

#include "ui_Tresetpassdlg.h"

#include "platform/CentreOnScreen.h"
#include "platform/DialogButtonRow.h"
#include "platform/DialogControls.h"

namespace adsconsole {

Tresetpassdlg::Tresetpassdlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::Tresetpassdlg>())
{
    m_ui->setupUi(this);
    vantrel::MaskWithAsterisks(m_ui->edNewPassword);
    vantrel::MaskWithAsterisks(m_ui->edConfirmPassword);
    m_ui->buttonRow->addOk(QStringLiteral("btnOK"));
    m_ui->buttonRow->addCancel(QStringLiteral("btnCancel"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    vantrel::CentreWhenShown(this);
}

Tresetpassdlg::~Tresetpassdlg() = default;

} // namespace adsconsole
