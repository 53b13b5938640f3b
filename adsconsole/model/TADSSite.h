#pragma once

#include "model/TADSGenericContainer.h"

namespace adsconsole {

class TADSSiteLink;

class TADSSite : public TADSGenericContainer
{
public:
    TADSSite();
    /** The site links that contain this site; not owned. */
    QList<TADSSiteLink *> SiteLinks;
};

} // namespace adsconsole
