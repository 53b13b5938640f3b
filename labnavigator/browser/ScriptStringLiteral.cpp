#include "browser/ScriptStringLiteral.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace labnavigator {

QString ScriptStringLiteral(const QString &text)
{
    // An array of the one string, less its brackets.
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

} // namespace labnavigator
