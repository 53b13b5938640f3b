#include "browser/GeneratedPage.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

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
    const QByteArray bytes = text.toUtf8();
    // Made again at every showing, the page needs an atomic replace but no wait for the disk.
    QTemporaryFile page(pageFile + QStringLiteral(".XXXXXX"));
    const QFileDevice::Permissions readable = QFile::exists(pageFile)
        ? QFile::permissions(pageFile)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (page.open() && page.write(bytes) == bytes.size() && page.flush() && page.setPermissions(readable)
        && std::rename(QFile::encodeName(page.fileName()).constData(), QFile::encodeName(pageFile).constData()) == 0) {
        page.setAutoRemove(false);
        return true;
    }
    if (error) {
        const QString reason = page.error() != QFileDevice::NoError ? page.errorString() : QString::fromLocal8Bit(std::strerror(errno));
        *error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(pageFile), reason);
    }
    return false;
}

} // namespace labnavigator
