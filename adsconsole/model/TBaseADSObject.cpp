#include "model/TBaseADSObject.h"

#include "model/LocalTimes.h"

#include <QRandomGenerator>

namespace adsconsole {

TBaseADSObject::TBaseADSObject()
    : Created(LocalTimes::now())
    , Modified(Created)
    , OriginalUsn(int(QRandomGenerator::global()->bounded(5000)) + 1411)
    , CurrentUsn(OriginalUsn)
{
}

void TBaseADSObject::InitSecurity()
{
    BuildDefaultSecurity();
}

void TBaseADSObject::BuildDefaultSecurity()
{
}

void TBaseADSObject::SetLook(const QString &name, const QString &typeName, const QString &description, int image)
{
    Name = name;
    TypeName = typeName;
    Description = description;
    ImageIndex = SelectedImageIndex = image;
}

} // namespace adsconsole
