#include "platform/AppDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace vantrel {

namespace AppDir {

QString path()
{
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

QString resolve(const QString &relativePath, const QString &base)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList components = relativePath.split(separators, Qt::SkipEmptyParts);

    QString current = QDir::cleanPath(base);
    bool matching = true;
    for (const QString &component : components) {
        QString chosen = component;
        if (matching) {
            const QDir dir(current);
            if (!dir.exists(component)) {
                const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                const auto it = std::find_if(entries.cbegin(), entries.cend(), [&](const QString &entry) {
                    return entry.compare(component, Qt::CaseInsensitive) == 0;
                });
                if (it != entries.cend())
                    chosen = *it;
                else
                    matching = false;
            }
        }
        current += u'/' + chosen;
    }
    return current;
}

} // namespace AppDir

} // namespace vantrel
