#include "platform/LearnerData.h"

#include <QStandardPaths>
#include <QUrl>

namespace vantrel {

namespace LearnerData {

QString folder()
{
    // One folder for all three programs, whatever each calls itself.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vantrel-lab");
}

QString path(const QString &relativePath)
{
    return folder() + u'/' + relativePath;
}

QString labStateFileName(const QString &labId)
{
    // The id comes from the catalogue through two programs: made safe, it names a file of the folder and nothing else.
    return QString::fromLatin1(QUrl::toPercentEncoding(labId)) + QStringLiteral(".labstate");
}

QString labStateFile(const QString &labId)
{
    return path(QStringLiteral("labstates/") + labStateFileName(labId));
}

} // namespace LearnerData

} // namespace vantrel
