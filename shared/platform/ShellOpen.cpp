/*
 * Resolves a file name, then starts it as a detached process or hands it to the desktop. locate
 * keeps absolute paths as they are, then tries the folder through AppDir::resolve, then the
 * executable search path. open requires the result to exist. It starts a regular executable file
 * with the parameters split into an argument list and folder as its working directory, and opens
 * anything else, folders included, as a local URL.
 */
#include "platform/ShellOpen.h"

#include "platform/AppDir.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vantrel::ShellOpen {

namespace {

QString locate(const QString &file, const QString &folder)
{
    if (!QDir::isRelativePath(file))
        return file;
    if (!folder.isEmpty()) {
        const QString inFolder = AppDir::resolve(file, folder);
        if (QFileInfo::exists(inFolder))
            return inFolder;
    }
    // An empty result means not found, which open reports as false.
    return QStandardPaths::findExecutable(file);
}

} // namespace

bool open(const QString &file, const QString &parameters, const QString &folder)
{
    const QString path = locate(file, folder);
    const QFileInfo found(path);
    if (path.isEmpty() || !found.exists())
        return false;
    if (found.isFile() && found.isExecutable())
        return QProcess::startDetached(path, QProcess::splitCommand(parameters), folder);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(found.absoluteFilePath()));
}

} // namespace vantrel::ShellOpen
