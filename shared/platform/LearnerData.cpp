#include "platform/LearnerData.h"

#include <QStandardPaths>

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

} // namespace LearnerData

} // namespace vantrel
