#include "sites/SitesPropertySheet.h"

#include "sheets/TLOMAfObjectFrame.h"
#include "sites/SecurityPageKeepingInheritance.h"

namespace adsconsole {

namespace {

// Every sheet of the family has one size, which holds its largest page (Security).
constexpr QSize SheetSize(480, 480);

} // namespace

SitesPropertySheet::SitesPropertySheet(const QString &objectName, QWidget *parent)
    : TLOMAfAncestorProperties(parent, {}, {.applyButton = false, .stampsModified = false})
{
    setObjectName(objectName);
    setFixedSize(SheetSize);
}

SitesPropertySheet::~SitesPropertySheet() = default;

void SitesPropertySheet::addObjectAndSecurityPages()
{
    addPage([] { return new TLOMAfObjectFrame; }, QStringLiteral("Object"));
    addPage([] { return new SecurityPageKeepingInheritance; }, QStringLiteral("Security"));
}

} // namespace adsconsole
