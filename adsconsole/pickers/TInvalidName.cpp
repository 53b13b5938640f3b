#include "pickers/TInvalidName.h"

#include "platform/DialogButtonRow.h"
#include "ui_TInvalidName.h"

namespace adsconsole {

TInvalidName::TInvalidName(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TInvalidName>())
{
    m_ui->setupUi(this);
    m_ui->buttonRow->addOk(QStringLiteral("btnOk"));
    m_ui->buttonRow->addCancel(QStringLiteral("btnCancel"));
}

TInvalidName::~TInvalidName() = default;

void TInvalidName::setup(const QString &typedName)
{
    m_ui->edName->setText(typedName);
    m_ui->rbCorrect->setChecked(true);
}

bool TInvalidName::removeChosen() const
{
    return m_ui->rbRemove->isChecked();
}

QString TInvalidName::correctedName() const
{
    return m_ui->edName->text();
}

QString TInvalidName::message() const
{
    return m_ui->lblMessage->text();
}

void TInvalidName::showEvent(QShowEvent *event)
{
    m_ui->lblMessage->setText(QStringLiteral("Cannot find ") + m_ui->edName->text()
                              + QStringLiteral(".  Correct the spelling or click Remove to delete the item"));
    QDialog::showEvent(event);
}

} // namespace adsconsole
