/*
 * Turns a page the catalogue names into a local file path or a browser address; url() relies on
 * localPath() for every page it does not open as an address.
 */
#include "pages/PageAddress.h"

#include "platform/AppDir.h"

#include <QDir>

namespace labnavigator::PageAddress {

namespace {

// A drive letter is no scheme: "C:" stays a path.
bool isAddress(const QString &page)
{
    return QUrl(page).scheme().size() > 1;
}

} // namespace

QString localPath(const QString &page, const QString &appDir)
{
    // Tested before the scheme test, so a page under appDir is always resolved as a file.
    if (page.startsWith(appDir))
        return vantrel::AppDir::resolve(page.mid(appDir.size()), appDir);
    if (isAddress(page))
        return page;
    return QDir::isRelativePath(page) ? vantrel::AppDir::resolve(page, appDir) : page;
}

QUrl url(const QString &page, const QString &appDir)
{
    if (!page.startsWith(appDir) && isAddress(page))
        return QUrl(page);
    return QUrl::fromLocalFile(localPath(page, appDir));
}

} // namespace labnavigator::PageAddress
