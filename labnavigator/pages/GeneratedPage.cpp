#include "pages/GeneratedPage.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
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

QString GeneratedPage::withBase(const QString &text, const QString &folder)
{
    static const QRegularExpression head(QStringLiteral("<head[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    QString address = QUrl::fromLocalFile(QDir(folder).absolutePath()).toString(QUrl::FullyEncoded);
    if (!address.endsWith(u'/'))
        address += u'/';
    const QString base = QStringLiteral("<base href=\"%1\">").arg(address.toHtmlEscaped());
    const QRegularExpressionMatch found = head.match(text);
    QString page = text;
    return page.insert(found.hasMatch() ? found.capturedEnd() : 0, base);
}

bool GeneratedPage::write(const QString &pageFile, const QString &text, QString *error)
{
    // The learner's folder may not be there yet when a window writes its first page.
    QDir().mkpath(QFileInfo(pageFile).absolutePath());
    // Made again at every showing, the page needs an atomic replace but no wait for the disk.
    return vantrel::AtomicFile::replace(pageFile, text.toUtf8(), error);
}

} // namespace labnavigator
