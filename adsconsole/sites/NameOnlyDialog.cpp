#include "sites/NameOnlyDialog.h"

#include "model/Directory.h"
#include "model/TADSGenericContainer.h"
#include "ui_NameOnlyDialog.h"

namespace adsconsole {

NameOnlyDialog::NameOnlyDialog(const QString &title, QWidget *parent)
    : CreationDialog(title, parent), m_ui(std::make_unique<Ui::NameOnlyDialog>())
{
    m_ui->setupUi(body());
    enableOkWhileNamed(m_ui->edName);
}

NameOnlyDialog::~NameOnlyDialog() = default;

void NameOnlyDialog::prepared()
{
    showContainerPath();
    m_ui->edName->setFocus();
}

TBaseADSObject *NameOnlyDialog::createObject()
{
    std::unique_ptr<TBaseADSObject> object = makeObject();
    object->SetName(m_ui->edName->text());
    return directory()->AddChild(container(), std::move(object));
}

} // namespace adsconsole
