#pragma once

#include "sheets/TLOMAfAncestorProperties.h"

namespace adsconsole {

/**
 * The frame of the Sites and Services sheets: a fixed size, "OK" and
 * "Cancel" without "&Apply", and OK leaves Modified as it was. A sheet adds
 * its own pages and then the shared "Object" and "Security" pages, which
 * are built when first shown.
 */
class SitesPropertySheet : public TLOMAfAncestorProperties
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SitesPropertySheet)
public:
    ~SitesPropertySheet() override;

protected:
    /** objectName is the window's class name without the "T". */
    SitesPropertySheet(const QString &objectName, QWidget *parent);
    /** Appends "Object" and "Security", after the sheet's own pages. */
    void addObjectAndSecurityPages();
};

} // namespace adsconsole
