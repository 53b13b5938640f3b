#pragma once

#include "platform/RenderedPictures.h"

#include <QIcon>
#include <QPixmap>

namespace desktop {

/** One of the desktop's own pictures (desktop/pictures), rendered at the build, at a size. */
inline QPixmap DesktopPixmap(const QString &name, QSize size)
{
    return vantrel::RenderedPixmap(QStringLiteral(":/desktop/") + name, size);
}

/** One of the desktop's own pictures as an icon that picks the rendering for its size. */
inline QIcon DesktopPictureIcon(const QString &name)
{
    return vantrel::RenderedIcon(QStringLiteral(":/desktop/") + name);
}

} // namespace desktop
