#include "sites/ObjectDescriptionHeader.h"

#include "ui_ObjectDescriptionHeader.h"

#include "model/TBaseADSObject.h"
#include "widgets/ConsoleImages.h"

namespace adsconsole {

ObjectDescriptionHeader::ObjectDescriptionHeader(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::ObjectDescriptionHeader>())
{
    m_ui->setupUi(this);
}

ObjectDescriptionHeader::~ObjectDescriptionHeader() = default;

void ObjectDescriptionHeader::load(const TBaseADSObject &object)
{
    m_ui->imgIcon->setPixmap(ConsoleImages::objectIcon(object.ImageIndex).pixmap(ConsoleImages::LargeSize));
    m_ui->imgIcon->setAccessibleName(object.TypeName);
    // The name is the label's text, which assistive technology reads as it is.
    m_ui->lblName->setText(object.Name);
    m_ui->edDescription->setText(object.Description);
}

void ObjectDescriptionHeader::save(TBaseADSObject &object) const
{
    object.Description = m_ui->edDescription->text();
}

} // namespace adsconsole
