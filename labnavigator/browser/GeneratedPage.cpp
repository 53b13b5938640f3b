#include "browser/GeneratedPage.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace labnavigator {

QString GeneratedPage::templateText(const QByteArray &templateFile)
{
    QStringList lines = QString::fromUtf8(templateFile).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the newline that ends the last line starts no new one
    QString text;
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        text += line + QStringLiteral("\r\n");
    }
    return text;
}

bool GeneratedPage::readTemplate(const QString &templateFile, QString *text, QString *error)
{
    QFile file(templateFile);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(templateFile), file.errorString());
        return false;
    }
    *text = templateText(file.readAll());
    return true;
}

bool GeneratedPage::write(const QString &pageFile, const QString &text, QString *error)
{
    // Made again at every showing, the page needs an atomic replace but no wait for the disk.
    return vantrel::AtomicFile::replace(pageFile, text.toUtf8(), error);
}

} // namespace labnavigator
