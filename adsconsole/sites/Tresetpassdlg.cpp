#include "sites/Tresetpassdlg.h"

#include "ui_Tresetpassdlg.h"

#include "platform/CentreOnScreen.h"

namespace adsconsole {

Tresetpassdlg::Tresetpassdlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::Tresetpassdlg>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Tresetpassdlg::~Tresetpassdlg() = default;

void Tresetpassdlg::showEvent(QShowEvent *event)
{
    vantrel::CentreOnScreen(this);
    QDialog::showEvent(event);
}

} // namespace adsconsole
