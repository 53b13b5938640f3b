#pragma once

#include <QString>
#include <QUrl>

namespace labnavigator {

/**
 * Where a page the catalogue names lies. Pages under appDir (appDir + a
 * "/"- or "\"-separated path) are found without regard to case; a relative
 * path is taken under appDir; text with a scheme ("about:blank", "http:")
 * stays an address.
 */
namespace PageAddress {

/** The local file a page names, or the text unchanged when it is an address. */
QString localPath(const QString &page, const QString &appDir);
/** The address the browser opens for a page. */
QUrl url(const QString &page, const QString &appDir);

} // namespace PageAddress

} // namespace labnavigator
