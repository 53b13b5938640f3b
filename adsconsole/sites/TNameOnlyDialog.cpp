#include "TNameOnlyDialog.h"

#include "DirectoryPaths.h"
#include "TADSGenericContainer.h"
#include "TDirectory.h"
#include "ui_TNameOnlyDialog.h"

TNameOnlyDialog::TNameOnlyDialog(const QString &title, QWidget *parent)
    : TCreationDialog(title, parent), m_ui(std::make_unique<Ui::TNameOnlyDialog>())
{
    m_ui->setupUi(body());
    enableOkWhileNamed(m_ui->edName);
}

TNameOnlyDialog::~TNameOnlyDialog() = default;

void TNameOnlyDialog::prepared()
{
    setCreateInText(SlashPath(container(), FindDomain(container())));
    m_ui->edName->setFocus();
}

TBaseADSObject *TNameOnlyDialog::createObject()
{
    std::unique_ptr<TBaseADSObject> object = makeObject();
    object->Name = m_ui->edName->text();
    return directory()->AddChild(container(), std::move(object));
}
