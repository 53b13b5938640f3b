#include "version/ProgramVersion.h"

#include <QStringList>

namespace labnavigator {

QString ProgramVersion()
{
    // The build's version has up to four parts; the missing ones count as 0.
    QStringList parts = QStringLiteral(VANTREL_VERSION).split(u'.');
    while (parts.size() < 4)
        parts.append(QStringLiteral("0"));
    return parts.mid(0, 4).join(u'.');
}

QString MakersNotice()
{
    return QStringLiteral("Copyright \u00A9 Marrowind Quendal. All rights reserved.\n"
                          "Vantrel is a training lab: its simulations change nothing outside themselves.");
}

} // namespace labnavigator
