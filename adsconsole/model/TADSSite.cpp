#include "model/TADSSite.h"

namespace adsconsole {

TADSSite::TADSSite()
{
    SetLook(QStringLiteral("Default-First-Site-Name"), QStringLiteral("Site"), {}, 13);
}

} // namespace adsconsole
